#include "providers/CurlProxy.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// What the providers' tunnels refuse before a connection is tried; the
// tunnels themselves are tested through tinyproxy with each provider.
TEST(CurlTunnelProxy, RefusesAnAddressItCannotUse)
{
    const struct
    {
        QString host, port, wrong;
    } cases[] = {
        {{}, u"abc"_s, {}}, // no proxy: the port is not read
        {u"proxy.example"_s, {}, {}},
        {u" proxy.example "_s, u" 3128 "_s, {}},
        {u"proxy.example"_s, u"abc"_s, u"invalid proxy port"_s},
        {u"proxy.example"_s, u"0"_s, u"invalid proxy port"_s},
        {u"proxy.example"_s, u"65536"_s, u"invalid proxy port"_s},
        {u"proxy example"_s, u"3128"_s, u"invalid proxy address"_s},
        {u"proxy.example/evil"_s, u"3128"_s, u"invalid proxy address"_s},
    };
    for (const auto &c : cases) {
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
        ASSERT_NE(curl, nullptr);
        EXPECT_EQ(CurlTunnelProxy(curl.get(), c.host, c.port, u"ann"_s, u"pw"_s).toStdString(), c.wrong.toStdString())
            << c.host.toStdString() << ':' << c.port.toStdString();
    }
}
