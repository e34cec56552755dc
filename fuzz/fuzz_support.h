#pragma once
// Shared set-up of the fuzz targets: a headless QGuiApplication (drawing
// needs one for its fonts) and a loud stop for a broken promise, so the
// fuzzer records the input that broke it.
#include <QByteArray>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void start_app(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt keeps the argc reference: give it storage that lives as long as the app.
    static int app_argc = 1;
    static char* app_argv[] = {argc && *argc > 0 ? (*argv)[0] : const_cast<char*>("fuzz"), nullptr};
    static QGuiApplication app(app_argc, app_argv);
}

[[noreturn]] inline void broken(const char* what) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

#define FUZZ_CHECK(cond)                    \
    do {                                    \
        if (!(cond)) ::fuzz::broken(#cond); \
    } while (0)

// The input as a QByteArray over the fuzzer's own buffer (no copy), so a read
// past its end lands outside the buffer and the address sanitizer sees it.
inline QByteArray bytes_of(const unsigned char* data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace fuzz
