/*
 * Loads libcurl at run time with dlopen and defines the libcurl C functions that the program
 * calls. Each of those functions forwards to the loaded library or returns libcurl's failure value
 * when the library is missing. Curl() resolves every function once into a shared table, which
 * stays null unless all ten curl functions were found. Load reports whether that worked,
 * Initialise runs the global initialisation once, and AddCertificates loads a PEM file into a TLS
 * context's store when the TLS functions were found.
 */
#include "providers/CurlLibrary.h"

// The definitions below are the functions themselves, not checked calls.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>
#include <mutex>

#include <dlfcn.h>

namespace {

// The functions of the loaded library; null while it is not loaded.
struct TCurlFunctions
{
    void *Handle = nullptr;
    decltype(&curl_global_init) GlobalInit = nullptr;
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_easy_reset) EasyReset = nullptr;
    decltype(&curl_easy_perform) EasyPerform = nullptr;
    decltype(&curl_easy_setopt) EasySetopt = nullptr;
    decltype(&curl_easy_getinfo) EasyGetinfo = nullptr;
    decltype(&curl_easy_strerror) EasyStrerror = nullptr;
    decltype(&curl_slist_append) SlistAppend = nullptr;
    decltype(&curl_slist_free_all) SlistFreeAll = nullptr;
    // From the TLS library libcurl brought in (OpenSSL).
    void *(*CtxGetCertStore)(const void *) = nullptr;
    int (*StoreLoadFile)(void *, const char *) = nullptr;
};

template <class T> void Resolve(void *handle, const char *name, T &function)
{
    function = reinterpret_cast<T>(dlsym(handle, name));
}

const TCurlFunctions &Curl()
{
    static TCurlFunctions functions;
    static std::once_flag once;
    // call_once lets several threads ask at once; a failed load is not retried, and the table then
    // stays null.
    std::call_once(once, [] {
        // Local: the library's symbols never stand in for anyone else's.
        // Lazy: the libraries under it that are not bound as they load
        // (Kerberos, HTTP/2, ...) bind a function when it is first called,
        // as in a program linked with libcurl, instead of all of them now.
        void *handle = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
        if (handle == nullptr)
            return;
        TCurlFunctions loaded;
        loaded.Handle = handle;
        Resolve(handle, "curl_global_init", loaded.GlobalInit);
        Resolve(handle, "curl_easy_init", loaded.EasyInit);
        Resolve(handle, "curl_easy_cleanup", loaded.EasyCleanup);
        Resolve(handle, "curl_easy_reset", loaded.EasyReset);
        Resolve(handle, "curl_easy_perform", loaded.EasyPerform);
        Resolve(handle, "curl_easy_setopt", loaded.EasySetopt);
        Resolve(handle, "curl_easy_getinfo", loaded.EasyGetinfo);
        Resolve(handle, "curl_easy_strerror", loaded.EasyStrerror);
        Resolve(handle, "curl_slist_append", loaded.SlistAppend);
        Resolve(handle, "curl_slist_free_all", loaded.SlistFreeAll);
        // The handle's lookup reaches the libraries it depends on.
        Resolve(handle, "SSL_CTX_get_cert_store", loaded.CtxGetCertStore);
        Resolve(handle, "X509_STORE_load_file", loaded.StoreLoadFile);
        // Only the ten curl functions are required; the two TLS functions may be missing, and
        // AddCertificates then does nothing.
        const bool complete = loaded.GlobalInit && loaded.EasyInit && loaded.EasyCleanup && loaded.EasyReset &&
                              loaded.EasyPerform && loaded.EasySetopt && loaded.EasyGetinfo && loaded.EasyStrerror &&
                              loaded.SlistAppend && loaded.SlistFreeAll;
        if (complete)
            functions = loaded;
        else
            dlclose(handle);
    });
    return functions;
}

} // namespace

bool TCurlLibrary::Load()
{
    // True only when every required function was found.
    return Curl().Handle != nullptr;
}

void TCurlLibrary::Initialise()
{
    static std::once_flag once;
    // This goes through the wrapper below, so a missing library gives CURLE_FAILED_INIT, which is
    // ignored; the once flag means it is never tried again.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void TCurlLibrary::AddCertificates(void *sslContext, const QByteArray &pemFile)
{
    const TCurlFunctions &curl = Curl();
    if (sslContext == nullptr || pemFile.isEmpty() || !curl.CtxGetCertStore || !curl.StoreLoadFile)
        return;
    // The file's certificates are added to the context's store, and a failed load is ignored;
    // constData is NUL-terminated, so it passes as a C string.
    if (void *store = curl.CtxGetCertStore(sslContext))
        curl.StoreLoadFile(store, pemFile.constData());
}

extern "C" {

CURLcode (curl_global_init)(long flags)
{
    // Each wrapper has libcurl's own name and signature, so the program's curl calls land here and
    // are forwarded through the table.
    return Curl().GlobalInit ? Curl().GlobalInit(flags) : CURLE_FAILED_INIT;
}

CURL *(curl_easy_init)()
{
    return Curl().EasyInit ? Curl().EasyInit() : nullptr;
}

void (curl_easy_cleanup)(CURL *handle)
{
    if (handle != nullptr && Curl().EasyCleanup)
        Curl().EasyCleanup(handle);
}

void (curl_easy_reset)(CURL *handle)
{
    if (handle != nullptr && Curl().EasyReset)
        Curl().EasyReset(handle);
}

CURLcode (curl_easy_perform)(CURL *handle)
{
    return Curl().EasyPerform ? Curl().EasyPerform(handle) : CURLE_FAILED_INIT;
}

CURLcode (curl_easy_setopt)(CURL *handle, CURLoption option, ...)
{
    if (!Curl().EasySetopt)
        return CURLE_FAILED_INIT;
    // The argument's type follows from the option's number, as in libcurl.
    va_list arguments;
    va_start(arguments, option);
    CURLcode result;
    // For example, CURLOPT_TIMEOUT (13) is read as a long and CURLOPT_URL (10002) as a pointer;
    // function options also pass as void*, the 30000 range as curl_off_t, and blobs as a pointer.
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = Curl().EasySetopt(handle, option, va_arg(arguments, long));
    else if (option < CURLOPTTYPE_OFF_T)
        result = Curl().EasySetopt(handle, option, va_arg(arguments, void *));
    else if (option < CURLOPTTYPE_BLOB)
        result = Curl().EasySetopt(handle, option, va_arg(arguments, curl_off_t));
    else
        result = Curl().EasySetopt(handle, option, va_arg(arguments, void *));
    va_end(arguments);
    return result;
}

CURLcode (curl_easy_getinfo)(CURL *handle, CURLINFO info, ...)
{
    if (!Curl().EasyGetinfo)
        return CURLE_FAILED_INIT;
    va_list arguments;
    va_start(arguments, info);
    // Every info kind takes a single pointer to its result, so one void* is read and passed on.
    void *target = va_arg(arguments, void *);
    va_end(arguments);
    return Curl().EasyGetinfo(handle, info, target);
}

const char *(curl_easy_strerror)(CURLcode code)
{
    // When the library is missing, the error text names the file that could not be loaded.
    return Curl().EasyStrerror ? Curl().EasyStrerror(code) : "libcurl (libcurl.so.4) could not be loaded";
}

curl_slist *(curl_slist_append)(curl_slist *list, const char *text)
{
    return Curl().SlistAppend ? Curl().SlistAppend(list, text) : nullptr;
}

void (curl_slist_free_all)(curl_slist *list)
{
    // A null list is ignored, as libcurl itself does.
    if (list != nullptr && Curl().SlistFreeAll)
        Curl().SlistFreeAll(list);
}

} // extern "C"
