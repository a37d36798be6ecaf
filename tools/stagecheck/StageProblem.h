#pragma once
#include <string>

// One thing wrong with the stage content: the file (relative to the content folder), the field or part
// of it, and why it is wrong.
struct StageProblem {
    std::string file;
    std::string field;
    std::string reason;

    std::string Text() const { return file + ": " + field + ": " + reason; }
};
