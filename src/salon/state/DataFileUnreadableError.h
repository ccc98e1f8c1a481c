#pragma once
// DataFileUnreadableError: a saved game data file that exists but cannot be read (no
// permission, a folder in its place, an I/O error). Unlike a missing file it is not "no
// record": the file is kept, and DataManager refuses to save over it for the rest of the run.
#include "src/salon/state/DataFileError.h"

namespace hairsalon {

class DataFileUnreadableError : public DataFileError {
public:
    using DataFileError::DataFileError;
};

}  // namespace hairsalon
