// Fuzz target: any bytes as a CSV list of base times.
#include "basetimescsvfuzzbody.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzBaseTimesCsv(data, size);
    return 0;
}
