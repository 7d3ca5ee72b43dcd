#pragma once
// Runs one executor on an argument text as the player would, and records what the fake seams saw.
#include "engine/TagTables.h"

#include <string>

struct TagResult {
    int position = 0;
    int outputLength = 0;
    int thrown = 0;  // the int code thrown, 0 when none
};

inline TagResult RunTag(TagHandler handler, const std::string& arguments)
{
    TagResult result;
    char output[kTagOutputSize] = "";
    try {
        handler(arguments.c_str(), result.position, output, result.outputLength, 0);
    } catch (int code) {
        result.thrown = code;
    }
    return result;
}
