#pragma once

#include "state/StaticDocument.h"

/// Reads the documents of fixed game data.
class JsonParser {
public:
    /// Replaces the document by the file's records. False, with the document left empty, when the file is
    /// missing or is no JSON array.
    static bool createJsonWithFile(const std::string& path, StaticDocument* document, bool scrambled);
    static bool createJsonWithText(const std::string& json, StaticDocument* document);

    /// Descrambles (or scrambles) the bytes in place and returns them.
    static char* decryptionData(char* bytes, long length);
};
