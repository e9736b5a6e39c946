#pragma once

#include "results/DrawResult.h"
#include "results/ResultsError.h"

#include <optional>
#include <string_view>
#include <vector>

namespace results {

enum class ResultsKind {
    PerDraw, // the bank's file of one draw: labelled lines
    Table,   // a header row, then one row per draw
};

struct ResultsReading {
    std::optional<ResultsError> error;
    ResultsKind kind = ResultsKind::PerDraw;
    // Empty on an error; one for a per-draw file; a table's rows, the latest
    // draw first.
    std::vector<DrawResult> draws;

    bool ok() const { return !error; }
};

// Reads decoded text (a leading byte order mark is skipped). Never throws on
// any text: whatever is wrong with it comes back as the error.
ResultsReading parseResultsText(std::u16string_view text);

} // namespace results
