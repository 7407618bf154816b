// Starts the program's windows the way the program does, then runs the form tests.
#include "form_support.h"
#include "layouts.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    kelmora_register_resource();
    static TApplication application;
    Application = &application;
    application.Initialize(&argc, &argv);
    application.CreateForm(HauptForm);
    application.CreateForm(AboutBox);
    return RUN_ALL_TESTS();
}
