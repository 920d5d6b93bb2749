#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace calorvue::archive {

// The archive's schema as a list of migrations: migrations()[i] takes an
// archive from version i to version i + 1, so the version is the list's
// length. A new version appends a step and never changes an old one: an
// archive made by any earlier program is brought up to date step by step, in
// one transaction, under the lock that schema creation takes.
//
// The SQL is the same on both engines but for the type of the compressed
// bytes, which each statement names as %BLOB%.
const std::vector<QStringList> &migrations();

// The table that holds the version (one row).
inline constexpr char kVersionTable[] = "calorvue_schema";

} // namespace calorvue::archive
