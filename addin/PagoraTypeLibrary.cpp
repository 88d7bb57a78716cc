/*
 * Builds once, on first use, the type library that describes the add-in's dispatch interfaces to
 * the host: its identity, the members of each interface with their dispatch identifiers and
 * parameter names, and a single creatable class whose program ID DataTypeRegistration asks for.
 */
#include "PagoraTypeLibrary.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = TTypeMember::Kind;

TTypeLibrary Build()
{
    TTypeLibrary library;
    library.name = u"Pagora"_s;
    library.id = QUuid(u"{FFBC8FF1-76BD-46DF-905C-5BDF58756D54}");
    library.majorVersion = 1;
    library.minorVersion = 0;
    library.locale = 1033;
    library.helpString = u"Pagora Type Library"_s;
    library.imports = {u"stdole2"_s};
    // Each interface lists the members its dispatch object defines under the same names: IServer's
    // seven match C3POServer and IGWCommand's nine match Command; GetIcons names the class and the
    // three outputs that IconFactory returns as properties.
    library.interfaces = {
        {u"IServer"_s,
         QUuid(u"{FF7F7ADF-27C0-4ACD-9B53-9BB82FA10140}"),
         u"Dispatch interface for C3PO Server Object"_s,
         {{u"CommandFactory"_s, 0x60020000, Kind::PropertyGet, {}},
          {u"Description"_s, 0x60020001, Kind::PropertyGet, {}},
          {u"EventMonitor"_s, 0x60020002, Kind::PropertyGet, {}},
          {u"IconFactory"_s, 0x60020003, Kind::PropertyGet, {}},
          {u"CanShutdown"_s, 0x60020004, Kind::Method, {u"Value"_s}},
          {u"DeInit"_s, 0x60020005, Kind::Method, {}},
          {u"Init"_s, 0x60020006, Kind::Method, {u"pIDispManager"_s}}}},
        {u"IEventMonitor"_s,
         QUuid(u"{D79A88BF-0314-45F0-B44F-6F0B96AFD975}"),
         QString(),
         {{u"Notify"_s, 1, Kind::Method, {u"Context"_s, u"evt"_s}}}},
        {u"ICommandFactory"_s,
         QUuid(u"{B3CAAA84-9CE3-4858-9D70-E748DBB51A7B}"),
         QString(),
         {{u"BuildCommand"_s,
           1,
           Kind::Method,
           {u"Context"_s, u"PersistentID"_s, u"BaseCommand"_s, u"Parms"_s, u"Value"_s}},
          {u"CustomizeContextMenu"_s, 2, Kind::Method, {u"Context"_s, u"GWMenu"_s}},
          {u"CustomizeMenu"_s, 3, Kind::Method, {u"Context"_s, u"GWMenu"_s, u"Value"_s}},
          {u"CustomizeToolBar"_s, 4, Kind::Method, {u"Context"_s, u"GWToolbar"_s, u"Value"_s}},
          {u"Init"_s, 5, Kind::Method, {u"lcid"_s, u"Value"_s}},
          {u"WantCommand"_s, 6, Kind::Method, {u"Context"_s, u"PersistentID"_s, u"Value"_s}}}},
        {u"IGWCommand"_s,
         QUuid(u"{3D8DC54D-0A92-42AC-8988-F7D9B670C261}"),
         QString(),
         {{u"BaseCmd"_s, 1, Kind::PropertyGet, {}},
          {u"LongPrompt"_s, 2, Kind::PropertyGet, {}},
          {u"Parameters"_s, 3, Kind::PropertyGet, {}},
          {u"PersistentID"_s, 4, Kind::PropertyGet, {}},
          {u"ToolTip"_s, 5, Kind::PropertyGet, {}},
          {u"Execute"_s, 6, Kind::Method, {}},
          {u"Help"_s, 7, Kind::Method, {}},
          {u"Undo"_s, 8, Kind::Method, {}},
          {u"Validate"_s, 9, Kind::Method, {u"Value"_s}}}},
        {u"IIconFactory"_s,
         QUuid(u"{9A245A42-84D6-4AC5-A72D-AA49055CD5C9}"),
         QString(),
         {{u"GetIcons"_s, 1, Kind::Method, {u"ObjClass"_s, u"pIconFile"_s, u"plUnOpenIcon"_s, u"plOpenIcon"_s}}}},
    };
    // ServerClass takes the front of this list, so the server must stay its first class, with
    // IServer as its interface.
    library.classes = {
        {u"Server"_s, QUuid(u"{A1F091CD-4A22-40A4-A3BD-80A56B5C34B6}"), u"C3PO Server Object"_s, u"IServer"_s}};
    return library;
}

} // namespace

const TTypeLibrary &PagoraTypeLibrary()
{
    // A function-local static, initialized once on the first call and shared by every later
    // caller.
    static const TTypeLibrary library = Build();
    return library;
}

const TTypeClass &ServerClass()
{
    return PagoraTypeLibrary().classes.front();
}
