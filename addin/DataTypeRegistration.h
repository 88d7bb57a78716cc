#pragma once

// The add-in's entries under the groupware client's data types (in the
// per-machine registry): a command factory for mails, appointments and the
// main window, an icon factory for the gateway's message classes.
class DataTypeRegistration
{
public:
    DataTypeRegistration() = delete;

    static bool Register();
    static bool Unregister();
};
