#include <gtest/gtest.h>

/// The leak checker crashes on the thread-local blocks of a graphics driver when it tracks them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
