#include "inifuzzbody.h"

#include "../storedfuzzinputs.h"

// Inputs that once broke the INI reader, or that cover its awkward corners, run through the fuzz body.
TEST(IniFuzzRegressions, StoredInputsPass)
{
    RunStoredFuzzInputs(QStringLiteral(MIREVO_SETTINGS_FUZZ_DIR "/ini"), &FuzzIniReader);
}
