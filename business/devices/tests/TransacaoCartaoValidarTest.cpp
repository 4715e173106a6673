/*
 * Runs one typed test over both card clients, filling the record each client exposes and calling
 * its validation. A bad record must raise a validation error whose text lists each failed check in
 * order; a complete one must return true.
 */
#include "BOSistema.h"
#include "BOTEF.h"
#include "BOTecban.h"
#include "ErroLancado.h"

#include <gtest/gtest.h>

namespace {

// These texts start at the parenthesis because the two-digit number before it depends on how many
// checks failed earlier.
const QString empresa = QStringLiteral(") É obrigatório informar o código da pessoa usuária");
const QString operacao = QStringLiteral(") É obrigatório informar a descrição da operação");
const QString identificacao = QStringLiteral(") É obrigatório informar o número da identificação");

template <class B> class TransacaoCartaoValidar : public ::testing::Test {
protected:
    TransacaoCartaoValidar() { bo.setObBOSistema(&sistema); }
    // Declared before the client that receives its address, so it is destroyed after it.
    BOSistema sistema;
    B bo;
};

using Clientes = ::testing::Types<BOTEF, BOTecban>;
TYPED_TEST_SUITE(TransacaoCartaoValidar, Clientes);

// The three checks run for every edit type, so a stored reply needs its
// company, operation and identification, and a lookup by transaction
// number alone is refused before any row is read.
TYPED_TEST(TransacaoCartaoValidar, TresChecagensEmQualquerEdicao)
{
    struct Caso {
        int32_t empresa;
        QString operacao;
        int32_t identificacao;
        QString descricao;
    };
    // Numbers count failures, not checks: a missing identification is 03 when all three fail but
    // 01 when alone, and the heading turns singular.
    const Caso casos[] = {
        {0, {}, 0, QStringLiteral("Erros:\r01") + empresa + ",\r02" + operacao + ",\r03" + identificacao + "."},
        {1, QStringLiteral("CRT"), 0, QStringLiteral("Erro:\r01") + identificacao + "."},
        {1, {}, 7, QStringLiteral("Erro:\r01") + operacao + "."},
    };
    for (const Caso& c : casos) {
        for (const Tp_EdicaoEnum edicao : {Tp_EdicaoOmitido, Tp_EdicaoConsulta, Tp_EdicaoInclusao}) {
            SCOPED_TRACE(c.descricao.toStdString() + " " + std::to_string(edicao));
            auto& vo = this->bo.ObVO();
            vo.Default();
            vo.Cd_PessoaUsuaria = c.empresa;
            vo.Ds_TipoOperacao = c.operacao;
            vo.No_Identificacao = c.identificacao;
            const Erro e = teste::erroDe([&] { this->bo.Validar(edicao); });
            EXPECT_EQ(e.numero(), ErroNumero::Validacao);
            EXPECT_EQ(e.descricao(), c.descricao);
        }
    }
    // The company is still 1 from the last case, so only the other two fields need filling.
    auto& vo = this->bo.ObVO();
    vo.Ds_TipoOperacao = QStringLiteral("CRT");
    vo.No_Identificacao = 9;
    EXPECT_TRUE(this->bo.Validar());
}

}  // namespace
