// Starts the program's windows the way the program does, then runs the form tests.
#include "form_support.h"
#include "forms/startup.h"

#include <gtest/gtest.h>

using namespace kelmora;

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    static TApplication application;
    startUp(application, &argc, &argv);
    return RUN_ALL_TESTS();
}
