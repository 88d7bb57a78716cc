/*
 * Saves and loads one template as a small XML document through pugixml. Save builds a Template
 * element with five children and writes the whole byte image through TAtomicFileWriter. Load reads
 * the whole file, parses it and copies back only the elements it finds, so a missing element
 * leaves that field as it was. Either method stores a failure's reason in fLastError and returns
 * false, and success leaves fLastError as it was.
 */
#include "app/TemplatesProvider.h"

#include "common/LineBreaks.h"
#include "common/Pagora.h"
#include "files/AtomicFileWriter.h"

#include <QFile>

#include <pugixml.hpp>

#include <cstring>
#include <sstream>

using namespace Qt::Literals::StringLiterals;

namespace {

void SetChild(pugi::xml_node parent, const char *name, const QString &value)
{
    // The QString goes in as UTF-8 because pugixml stores char text; each call appends a new
    // child, so Save can write each name once only because it starts from an empty document.
    parent.append_child(name).text().set(value.toUtf8().constData());
}

QString Utf8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

bool TXmlTemplatesProvider::Save(const QString &templateFileName)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Template");
    SetChild(root, "Recipients", fRecipients);
    SetChild(root, "Text", fText);
    SetChild(root, "WithDeliveryReport", fWithDeliveryReport ? u"1"_s : u"0"_s);
    SetChild(root, "AutoJournal", FAutoJournal ? u"1"_s : u"0"_s);
    SetChild(root, "BulkSMS", FBulkSMS ? u"1"_s : u"0"_s);

    std::ostringstream out;
    // Two-space indent and no "<?xml ...?>" line; the document goes to a string stream first so
    // the file can be replaced in one write.
    document.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string bytes = out.str();
    // WriteWhole returns an empty string on success, else the reason; 0600 lets only the owner
    // read or write the file.
    const QString reason = TAtomicFileWriter::WriteWhole(
        templateFileName, QByteArray(bytes.data(), qsizetype(bytes.size())), mode_t(0600));
    if (!reason.isEmpty()) {
        fLastError = reason;
        return false;
    }
    return true;
}

bool TXmlTemplatesProvider::Load(const QString &templateFileName)
{
    QFile file(templateFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        fLastError = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll alone does not report a failed read, so the device error is checked afterwards.
    if (file.error() != QFileDevice::NoError) {
        fLastError = file.errorString();
        return false;
    }
    // A text of blanks only is still the text.
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.constData(), size_t(bytes.size()),
                                                               pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        fLastError = Utf8(parsed.description());
        return false;
    }
    // With default parsing, comments and declarations are not kept, so this is the first element;
    // its name is not checked, and only a document without any element is rejected.
    const pugi::xml_node root = document.first_child();
    if (!root) {
        fLastError = Pagora::tr("Wrong file format.");
        return false;
    }

    // Message texts travel with CR LF; XML reading turned them into LF.
    if (const pugi::xml_node node = root.child("Recipients"))
        fRecipients = Utf8(node.text().get());
    if (const pugi::xml_node node = root.child("Text"))
        fText = ToCrLf(Utf8(node.text().get()));
    auto flag = [&root](const char *name, bool &field) {
        if (const pugi::xml_node node = root.child(name))
            field = std::strcmp(node.text().get(), "1") == 0;
    };
    flag("WithDeliveryReport", fWithDeliveryReport);
    flag("AutoJournal", FAutoJournal);
    flag("BulkSMS", FBulkSMS);
    return true;
}
