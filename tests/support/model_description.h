// A text that names everything a document holds by value (settings block,
// layers, objects with their points, children, texts, fonts and openings),
// so that two documents compare equal exactly when a user could not tell
// them apart. Cached boxes and drawing blocks are left out; Picture texture
// ids are shown as "picture" since every reload gives them fresh ones.
#pragma once
#include <string>

struct DocumentRecord;
struct DesignObject;

std::string DescribeDocument(const DocumentRecord* document);
std::string DescribeObject(const DesignObject* object);
// The first line where two descriptions differ, with both versions; empty
// when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b);
