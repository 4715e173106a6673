#pragma once

#include "../ImpressoraDeTeste.h"
#include "RegistroNoBanco.h"

namespace teste {

// The drivers of the software printer over the station's printer registered
// in a database: each reads its own record there and logs its documents
// into it.
class ImpressoraNoBanco : public ImpressoraDeTeste {
protected:
    void SetUp() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "banco de teste indisponivel";
    }

    RegistroNoBanco banco{sistema};
};

}  // namespace teste
