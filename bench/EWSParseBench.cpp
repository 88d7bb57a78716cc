// A GetItem answer of 100 contacts (the contact details of one page of the
// contact paging), beside a bare pugixml parse of the same text:
//
// - BM_ReadAnswer: what the EWS layer does with a details answer before any
//   contact exists: parse, error test, and finding the 100 "t:Contact"
//   elements. Should stay within twice the bare parse:
//   repeated whole-document searches would show as a large ratio.
// - BM_ReadContacts: the whole read of the page, one contact object per
//   "t:Contact" with its names, address, identifiers and phones as QStrings
//   (ReadContactDetails, as the paging calls it). Its extra cost over
//   BM_ReadAnswer is the conversion to QString (about 1,400 small strings,
//   each allocated and freed) and pugixml's accessors, which are calls into
//   the shared library.
//
//   bench_ews_parse --benchmark_repetitions=5

#include "providers/ews/EWSConnection.h"
#include "providers/ews/EWSContacts.h"
#include "support/EwsAnswers.h"

#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <pugixml.hpp>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray Answer()
{
    QList<EwsAnswers::Contact> contacts;
    for (int i = 1; i <= 100; ++i) {
        EwsAnswers::Contact contact = EwsAnswers::NumberedContact(i);
        contact.Phones.append({u"BusinessFax"_s, u"+49 30 5551"_s + QString::number(i)});
        contact.Phones.append({u"CompanyMainPhone"_s, u"+49 30 555000"_s});
        contacts.append(contact);
    }
    return EwsAnswers::GetItemContacts(contacts);
}

void BM_ReadAnswer(benchmark::State &state)
{
    const QByteArray text = Answer();
    for (auto _ : state) {
        const TEWSAnswer answer(text);
        QString message;
        if (answer.IsError(message)) {
            state.SkipWithError("the answer reads as an error");
            return;
        }
        int found = 0;
        EWSXml::ForEachItem(answer.Document(), "t:Contact", [&found](const pugi::xml_node &) { ++found; });
        if (found != 100) {
            state.SkipWithError("not 100 contacts");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_ReadContacts(benchmark::State &state)
{
    const QByteArray text = Answer();
    // Never asked: every address is an SMTP address.
    TEWSConnection connection(u"user"_s, u"secret"_s, u"http://127.0.0.1:9/EWS/Exchange.asmx"_s);
    for (auto _ : state) {
        const TEWSAnswer answer(text);
        QString message;
        if (answer.IsError(message)) {
            state.SkipWithError("the answer reads as an error");
            return;
        }
        TEWSContactList contacts;
        if (ReadContactDetails(answer, &connection, nullptr, contacts) != 100) {
            state.SkipWithError("not 100 contacts");
            return;
        }
        benchmark::DoNotOptimize(contacts.data());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_BarePugixmlParse(benchmark::State &state)
{
    const QByteArray text = Answer();
    for (auto _ : state) {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(text.constData(), static_cast<size_t>(text.size()),
                                                                   pugi::parse_default, pugi::encoding_utf8);
        if (!result) {
            state.SkipWithError("not XML");
            return;
        }
        benchmark::DoNotOptimize(document.first_child());
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

BENCHMARK(BM_ReadAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadContacts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePugixmlParse)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::fprintf(stderr, "GetItem answer of 100 contacts: %lld bytes\n", static_cast<long long>(Answer().size()));
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter("BM_ReadAnswer", "BM_BarePugixmlParse", "read answer / bare pugixml parse", "us");
    reporter.AddRatio("BM_ReadContacts", "BM_BarePugixmlParse", "read 100 contacts / bare pugixml parse");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
