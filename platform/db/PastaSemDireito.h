#pragma once

#include <QString>

namespace db {

// The folder of a database file the user running the program may not
// write. The engine reads a file in WAL mode only by making the shared-memory
// file beside it, so such a folder keeps even a read of the file from
// happening: the words say whose right is missing and how to give it.
class PastaSemDireito {
public:
    // Why the file's folder stops the engine, in words naming the folder, the
    // user and the folder's owner; empty when the user may write the folder.
    static QString motivo(const QString& arquivo);
};

}  // namespace db
