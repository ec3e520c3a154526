// The main of every GoogleTest program: runs the cases and puts the result
// on record for the test runner before the program ends.
#include <gtest/gtest.h>

#include "support/exit_record.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    return RecordExitCode(RUN_ALL_TESTS());
}
