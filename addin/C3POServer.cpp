/*
 * Gives the server object the host's server members: properties that each build a fresh factory or
 * monitor, a fixed description, and Init and DeInit, which store or clear the dispatch manager
 * that SelectedMessage later reads through AddinModule.
 */
#include "C3POServer.h"

#include "CommandFactory.h"
#include "EventMonitor.h"
#include "IconFactory.h"

using namespace Qt::Literals::StringLiterals;

C3POServer::C3POServer()
{
    // Each read makes a new object, which the host then owns.
    DefineProperty(u"CommandFactory"_s, [] { return TAutomationValue(std::make_shared<CommandFactory>()); });
    DefineProperty(u"Description"_s, [] { return TAutomationValue(u"Pagora from Velmar"_s); });
    DefineProperty(u"EventMonitor"_s, [] { return TAutomationValue(std::make_shared<EventMonitor>()); });
    DefineProperty(u"IconFactory"_s, [] { return TAutomationValue(std::make_shared<IconFactory>()); });
    DefineMethod(u"CanShutdown"_s, [](const TAutomationArgs &) { return TAutomationValue(true); });
    // Clearing the manager leaves later SelectedMessage calls reading from an empty value.
    DefineMethod(u"DeInit"_s, [](const TAutomationArgs &) {
        AddinModule::SetDispatchManager(TAutomationValue());
        return TAutomationValue();
    });
    DefineMethod(u"Init"_s, [](const TAutomationArgs &args) {
        AddinModule::SetDispatchManager(args.value(0));
        return TAutomationValue();
    });
}
