#pragma once

#include <cstddef>
#include <cstdint>

// Reads arbitrary bytes as a CSV list of base times, once as they are and once below a header row, and
// checks the promises around it: problems name lines of the text; a list without problems becomes a
// table text that the check finds usable, that the point tables read with the same sections and times,
// and whose export reads back as the same list. Aborts on a broken promise.
void FuzzBaseTimesCsv(const uint8_t *data, size_t size);
