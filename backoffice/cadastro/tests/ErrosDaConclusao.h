#pragma once

#include "Erro.h"
#include "ErroLancado.h"
#include "FacadeForm.h"
#include "PontoDeParada.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace campos {

// A failure raised while the record is written, by number: the
// application's own errors leave the screen's Concluir with their
// description as source, any other with " -> <tela>.Concluir, " added to its
// source.
inline void conferirErrosDaConclusao(const char* tela, const std::function<void()>& concluir)
{
    const QString descricao = QStringLiteral("Recusado na gravação");
    const QString fonte = QStringLiteral("BOTeste.Gravar");
    const struct {
        uint32_t numero;
        QString fonteDepois;
    } casos[] = {
        {0x80040265, descricao},
        {0x8004032C, descricao},
        {0x8004032D, fonte + QStringLiteral(" -> %1.Concluir, ").arg(QLatin1String(tela))},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << std::hex << caso.numero);
        PontoDeParada::instalarAcao([&](const char* ponto) {
            if (QLatin1String(ponto) == QLatin1String(FacadeForm::PontoDaGravacao))
                throw Erro(ErroNumero::hr(caso.numero), descricao, fonte);
        });
        const Erro e = teste::erroDe(concluir);
        PontoDeParada::instalarAcao(nullptr);
        EXPECT_EQ(e.numero(), ErroNumero::hr(caso.numero));
        EXPECT_EQ(e.descricao(), descricao);
        EXPECT_EQ(e.fonte(), caso.fonteDepois);
    }
}

}  // namespace campos
