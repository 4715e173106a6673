#pragma once

#include "BOBase.h"
#include "Erro.h"
#include "ErroLancado.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace teste {

inline constexpr Tp_EdicaoEnum Omitido = Tp_EdicaoOmitido, Inclusao = Tp_EdicaoInclusao,
                               Alteracao = Tp_EdicaoAlteracao, Consulta = Tp_EdicaoConsulta,
                               Exclusao = Tp_EdicaoExclusao;

// The validation error's text for the failed items, in order.
inline QString mensagemDeValidacao(const QStringList& itens)
{
    QStringList numerados;
    for (int i = 0; i < itens.size(); ++i)
        numerados << QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')) + itens[i];
    return (itens.size() == 1 ? QStringLiteral("Erro:\r") : QStringLiteral("Erros:\r"))
           + numerados.join(QStringLiteral(",\r")) + QLatin1Char('.');
}

// Validar passes when no item is expected, else fails with exactly these
// items, raised from the class's own Validar.
inline void esperarValidacao(BOBase& bo, const char* classe, Tp_EdicaoEnum tipo, const QStringList& itens)
{
    SCOPED_TRACE(testing::Message() << classe << ", tipo " << tipo);
    if (itens.isEmpty()) {
        EXPECT_TRUE(bo.Validar(tipo));
        return;
    }
    const Erro e = erroDe([&] { bo.Validar(tipo); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), mensagemDeValidacao(itens));
    EXPECT_EQ(e.fonte(), QLatin1String(classe) + QStringLiteral(".Validar -> ") + QLatin1String(classe)
                             + QStringLiteral(".Validar"));
}

}  // namespace teste
