#include "fuzzbodies.h"

#include "../storedfuzzinputs.h"

// Inputs that once broke a catalogue reader, or that cover its awkward corners.
TEST(CatalogueFuzzRegressions, NumberedCatalogue)
{
    RunStoredFuzzInputs(QStringLiteral(MIREVO_I18N_FUZZ_DIR "/numbered"), &FuzzNumberedCatalogue);
}

TEST(CatalogueFuzzRegressions, KeyedCatalogue)
{
    RunStoredFuzzInputs(QStringLiteral(MIREVO_I18N_FUZZ_DIR "/keyed"), &FuzzKeyedCatalogue);
}
