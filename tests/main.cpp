#include <gtest/gtest.h>

/// The leak checker crashes on the thread-local blocks of a graphics driver when it tracks them. Freed memory
/// is held back from reuse up to a quarter of the default, which still catches a use soon after a free, so
/// that a journey stays near 400 MB and thirty of them run side by side.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:quarantine_size_mb=64";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
