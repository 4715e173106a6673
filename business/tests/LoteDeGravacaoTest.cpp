#include "BOSistema.h"
#include "Data.h"
#include "Erro.h"
#include "LoteDeGravacao.h"

#include <gtest/gtest.h>

namespace {

// A batch serves the system object it was opened on, the innermost first,
// and only while it is open.
TEST(LoteDeGravacaoTest, AbertoPorSistemaEAninhado)
{
    BOSistema a;
    BOSistema b;
    EXPECT_EQ(LoteDeGravacao::aberto(a), nullptr);
    {
        LoteDeGravacao externo(a);
        LoteDeGravacao deB(b);
        EXPECT_EQ(LoteDeGravacao::aberto(a), &externo);
        EXPECT_EQ(LoteDeGravacao::aberto(b), &deB);
        {
            LoteDeGravacao interno(a);
            EXPECT_EQ(LoteDeGravacao::aberto(a), &interno);
        }
        EXPECT_EQ(LoteDeGravacao::aberto(a), &externo);
    }
    EXPECT_EQ(LoteDeGravacao::aberto(a), nullptr);
    EXPECT_EQ(LoteDeGravacao::aberto(b), nullptr);
}

// What is read first is held; a read that failed holds nothing; each
// receipt type is read once.
TEST(LoteDeGravacaoTest, LeituraGuardadaAteOFim)
{
    BOSistema sistema;
    LoteDeGravacao lote(sistema);
    int leituras = 0;
    const auto fechamento = [&] { return Data::civil(QDate(2026, 12, 10 + ++leituras)); };
    EXPECT_THROW(lote.ultimoFechamento([]() -> QDateTime { throw Erro(ErroNumero::Validacao, QStringLiteral("x")); }),
                 Erro);
    EXPECT_EQ(lote.ultimoFechamento(fechamento), Data::civil(QDate(2026, 12, 11)));
    EXPECT_EQ(lote.ultimoFechamento(fechamento), Data::civil(QDate(2026, 12, 11)));
    EXPECT_EQ(leituras, 1);

    int tipos = 0;
    const auto tipo = [&](int32_t codigo) {
        return [&tipos, codigo] {
            ++tipos;
            VOTipoRecebimento t;
            t.Cd_TipoRecebimento = codigo;
            return t;
        };
    };
    EXPECT_EQ(lote.tipoRecebimento(2, tipo(2)).Cd_TipoRecebimento, 2);
    EXPECT_EQ(lote.tipoRecebimento(5, tipo(5)).Cd_TipoRecebimento, 5);
    EXPECT_EQ(lote.tipoRecebimento(2, tipo(99)).Cd_TipoRecebimento, 2);
    EXPECT_EQ(tipos, 2);
}

}  // namespace
