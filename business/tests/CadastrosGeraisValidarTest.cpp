#include "BOAtividadeEconomica.h"
#include "BOBanco.h"
#include "BOCFOP.h"
#include "BOEstadoCivil.h"
#include "BOFeriado.h"
#include "BOFuncao.h"
#include "BOGrauInstrucao.h"
#include "BOGrupoNBM.h"
#include "BOLayOutCamposNotaFiscalSaida.h"
#include "BOLayOutNotaFiscalSaida.h"
#include "BOLembrete.h"
#include "BOSerieNF.h"
#include "BOSistema.h"
#include "BOTipoNF.h"
#include "BOTpRecebimento.h"
#include "Data.h"
#include "ErroLancado.h"
#include "PastaDeProgramaTemporaria.h"
#include "ValidacaoEsperada.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using teste::erroDe;

using teste::Alteracao;
using teste::Consulta;
using teste::esperarValidacao;
using teste::Exclusao;
using teste::Inclusao;
using teste::Omitido;
const Tp_EdicaoEnum ForaDaLista = static_cast<Tp_EdicaoEnum>(9);

class CadastrosGeraisValidarTest : public ::testing::Test {
public:
    template <class B> std::unique_ptr<B> criar()
    {
        auto bo = std::make_unique<B>();
        bo->setObBOSistema(&sistema);
        return bo;
    }

protected:
    teste::PastaDeProgramaTemporaria pasta;
    BOSistema sistema;
};

// Receipt types, marital states, holidays and invoice types share one shape: a key the
// caller gives, required for every edit type, and a name or description
// required unless querying or deleting, compared with "" exactly.
struct ChaveENome {
    const char* classe;
    QString semChave;
    QString semNome;
    std::function<std::unique_ptr<BOBase>(CadastrosGeraisValidarTest&, bool chave, const QString& nome)> criar;
};

TEST_F(CadastrosGeraisValidarTest, ChaveSempreNomeAoGravar)
{
    const ChaveENome cadastros[] = {
        {"BOTpRecebimento", QStringLiteral(") É obrigatório informar o código do tipo de recebimento"),
         QStringLiteral(") É obrigatório informar o nome do tipo de recebimento"),
         [](CadastrosGeraisValidarTest& t, bool chave, const QString& nome) -> std::unique_ptr<BOBase> {
             auto bo = t.criar<BOTpRecebimento>();
             bo->ObVO().Cd_TipoRecebimento = chave ? 7 : 0;
             bo->ObVO().Nm_TipoRecebimento = nome;
             return bo;
         }},
        {"BOEstadoCivil", QStringLiteral(") É obrigatório informar codigo do estado civil"),
         QStringLiteral(") É obrigatório informar o nome do estado civil"),
         [](CadastrosGeraisValidarTest& t, bool chave, const QString& nome) -> std::unique_ptr<BOBase> {
             auto bo = t.criar<BOEstadoCivil>();
             bo->ObVO().Cd_EstadoCivil = chave ? 255 : 0;  // the largest code the byte holds
             bo->ObVO().Nm_EstadoCivil = nome;
             return bo;
         }},
        {"BOAtividadeEconomica", QStringLiteral(") É obrigatório informar código da atividade econômica"),
         QStringLiteral(") É obrigatório informar o nome da atividade econômica"),
         [](CadastrosGeraisValidarTest& t, bool chave, const QString& nome) -> std::unique_ptr<BOBase> {
             auto bo = t.criar<BOAtividadeEconomica>();
             bo->ObVO().Cd_AtividadeEconomica = chave ? QStringLiteral("4731-8") : QString();
             bo->ObVO().Nm_AtividadeEconomica = nome;
             return bo;
         }},
        {"BOFeriado", QStringLiteral(") É obrigatório informar a data do feriado"),
         QStringLiteral(") É obrigatório informar a  descrição do feriado"),
         [](CadastrosGeraisValidarTest& t, bool chave, const QString& nome) -> std::unique_ptr<BOBase> {
             auto bo = t.criar<BOFeriado>();
             bo->ObVO().Dt_Feriado = chave ? Data::civil(QDate(2026, 12, 25), QTime(0, 0)) : Data::zero();
             bo->ObVO().Ds_Feriado = nome;
             return bo;
         }},
        {"BOTipoNF", QStringLiteral(") É obrigatório informar o tipo de nota fiscal"),
         QStringLiteral(") É obrigatório informar a descrição do tipo de nota fiscal"),
         [](CadastrosGeraisValidarTest& t, bool chave, const QString& nome) -> std::unique_ptr<BOBase> {
             auto bo = t.criar<BOTipoNF>();
             bo->ObVO().Cd_TipoNF = chave ? 255 : 0;
             bo->ObVO().Ds_TipoNF = nome;
             return bo;
         }},
    };
    const struct {
        Tp_EdicaoEnum tipo;
        bool chave;
        const char* nome;
        bool faltaChave, faltaNome;
    } casos[] = {
        {Inclusao, false, "Nome", true, false},   {Inclusao, false, "", true, true},
        {Inclusao, true, "", false, true},        {Inclusao, true, " ", false, false},
        {Alteracao, true, "", false, true},       {Alteracao, true, "Nome", false, false},
        {Consulta, true, "", false, false},       {Exclusao, true, "", false, false},
        {Consulta, false, "Nome", true, false},   {Exclusao, false, "", true, false},
        {Omitido, true, "", false, true},         {Omitido, false, "", true, true},
        {ForaDaLista, true, "", false, true},
    };
    for (const ChaveENome& cadastro : cadastros) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(testing::Message() << "chave " << caso.chave << ", nome '" << caso.nome << "'");
            auto bo = cadastro.criar(*this, caso.chave, QString::fromUtf8(caso.nome));
            QStringList itens;
            if (caso.faltaChave)
                itens << cadastro.semChave;
            if (caso.faltaNome)
                itens << cadastro.semNome;
            esperarValidacao(*bo, cadastro.classe, caso.tipo, itens);
        }
    }
}

// A bank, the CFOP, the invoice series and the two print layouts have no
// rule: an empty record passes for every edit type.
TEST_F(CadastrosGeraisValidarTest, CadastrosSemRegra)
{
    std::unique_ptr<BOBase> cadastros[] = {criar<BOBanco>(), criar<BOCFOP>(), criar<BOSerieNF>(),
                                           criar<BOLayOutNotaFiscalSaida>(), criar<BOLayOutCamposNotaFiscalSaida>()};
    for (const auto& bo : cadastros)
        for (const Tp_EdicaoEnum tipo : {Omitido, Inclusao, Alteracao, Consulta, Exclusao, ForaDaLista})
            EXPECT_TRUE(bo->Validar(tipo)) << bo->metaObject()->className() << " " << tipo;
}

// The query is refused before any statement: this system has no database.
TEST_F(CadastrosGeraisValidarTest, TipoNFSemCodigoRecusadoNaConsulta)
{
    auto bo = criar<BOTipoNF>();
    bo->ObVO().Ds_TipoNF = QStringLiteral("Modelo 1");
    const Erro e = erroDe([&] { bo->Consultar(true); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("Erro:\r01) É obrigatório informar o tipo de nota fiscal."));
    EXPECT_EQ(e.fonte(), QStringLiteral("BOTipoNF.Validar -> BOTipoNF.Validar -> BOTipoNF.Consultar"));
    EXPECT_EQ(bo->ObVO().Ds_TipoNF, QStringLiteral("Modelo 1")) << "nothing read, nothing reset";
}

// The code may be missing on insert only; the name is trimmed.
TEST_F(CadastrosGeraisValidarTest, GrupoNBMSemCodigoSoNaInclusao)
{
    const QString semCodigo = QStringLiteral(") É obrigatório informar o grupo NBM");
    const QString semNome = QStringLiteral(") É obrigatório informar o nome do grupo NBM");
    const struct {
        Tp_EdicaoEnum tipo;
        int32_t codigo;
        const char* nome;
        QStringList itens;
    } casos[] = {
        {Inclusao, 0, "Óleos", {}},
        {Inclusao, 0, " \t ", {semNome}},
        {Inclusao, 0, "", {semNome}},
        {Alteracao, 0, "Óleos", {semCodigo}},
        {Alteracao, 2710, "  ", {semNome}},
        {Omitido, 0, "", {semCodigo, semNome}},
        {Consulta, 0, "", {semCodigo}},
        {Exclusao, 0, "", {semCodigo}},
        {Consulta, 2710, "", {}},
        {Exclusao, -1, " ", {}},
        {Alteracao, 2710, " Óleos ", {}},
    };
    auto bo = criar<BOGrupoNBM>();
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "codigo " << caso.codigo << ", nome '" << caso.nome << "'");
        bo->ObVO().Cd_GrupoNBM = caso.codigo;
        bo->ObVO().Nm_GrupoNBM = QString::fromUtf8(caso.nome);
        esperarValidacao(*bo, "BOGrupoNBM", caso.tipo, caso.itens);
    }
}

// The failures in one error, reaching the caller of Incluir with the whole chain.
TEST_F(CadastrosGeraisValidarTest, AtividadeVaziaRecusadaNaInclusaoComACadeia)
{
    auto bo = criar<BOAtividadeEconomica>();
    const Erro e = erroDe([&] { bo->Incluir(); });
    EXPECT_EQ(e.numero(), ErroNumero::Validacao);
    EXPECT_EQ(e.descricao(), QStringLiteral("Erros:\r01) É obrigatório informar código da atividade econômica,\r"
                                            "02) É obrigatório informar o nome da atividade econômica."));
    EXPECT_EQ(e.fonte(), QStringLiteral("BOAtividadeEconomica.Validar -> BOAtividadeEconomica.Validar -> "
                                        "BOAtividadeEconomica.Incluir"));
}

// Only the empty date at midnight is missing.
TEST_F(CadastrosGeraisValidarTest, FeriadoNoDiaZeroComHoraTemData)
{
    auto bo = criar<BOFeriado>();
    bo->ObVO().Dt_Feriado = Data::civil(Data::zero().date(), QTime(10, 0));
    bo->ObVO().Ds_Feriado = QStringLiteral("Feriado");
    EXPECT_TRUE(bo->Validar(Alteracao));
}

TEST_F(CadastrosGeraisValidarTest, FuncaoExigeNomeSalarioEAdicionalAoGravar)
{
    const QString semCodigo = QStringLiteral(") É obrigatório informar codigo da função");
    const QString semNome = QStringLiteral(") É obrigatório informar o nome da função");
    const QString semSalario = QStringLiteral(") É obrigatório informar o valor do salário");
    const QString semAdicional = QStringLiteral(") É obrigatório informar o adicional de periculosidade");
    const struct {
        Tp_EdicaoEnum tipo;
        int32_t codigo;
        const char* nome;
        int64_t salario, adicional;
        QStringList itens;
    } casos[] = {
        {Inclusao, 3, "Frentista", 1500, 30, {}},
        {Inclusao, 0, "Frentista", 1500, 30, {semCodigo}},
        {Alteracao, 0, "", 0, 0, {semCodigo, semNome, semSalario, semAdicional}},
        {Consulta, 3, "", 0, 0, {}},
        {Exclusao, 3, "", 0, 0, {}},
        {Consulta, 0, "", 0, 0, {semCodigo}},
        {Inclusao, 3, "Frentista", -1500, 30, {}},  // compared with zero only
        {Inclusao, 3, "Frentista", 1500, -1, {}},
        {Alteracao, 3, "Frentista", 0, 30, {semSalario}},
        {Alteracao, 3, "Frentista", 1500, 0, {semAdicional}},
        {Omitido, 3, "", 0, 0, {semNome, semSalario, semAdicional}},
        {ForaDaLista, -5, " ", 1, 1, {}},
    };
    auto bo = criar<BOFuncao>();
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "codigo " << caso.codigo << ", salario " << caso.salario);
        bo->ObVO().Cd_Funcao = caso.codigo;
        bo->ObVO().Nm_Funcao = QString::fromUtf8(caso.nome);
        bo->ObVO().Vl_Salario = Currency::deInteiro(caso.salario);
        bo->ObVO().Tx_AdicionalPericulosidade = Currency::deInteiro(caso.adicional);
        esperarValidacao(*bo, "BOFuncao", caso.tipo, caso.itens);
    }
    // A salary of a ten-thousandth is not zero.
    bo->ObVO().Vl_Salario = Currency::deUnidades(1);
    esperarValidacao(*bo, "BOFuncao", Inclusao, {});
}

// Unlike the other registers, a query or a delete needs the name as well.
TEST_F(CadastrosGeraisValidarTest, GrauInstrucaoExigeCodigoENomeSempre)
{
    const QString semCodigo = QStringLiteral(") É obrigatório informar o código do grau de instrução");
    const QString semNome = QStringLiteral(") É obrigatório informar o nome do grau de instrução");
    const struct {
        Tp_EdicaoEnum tipo;
        uint8_t codigo;
        const char* nome;
        QStringList itens;
    } casos[] = {
        {Consulta, 4, "", {semNome}},
        {Exclusao, 4, "", {semNome}},
        {Inclusao, 0, "", {semCodigo, semNome}},
        {Inclusao, 4, "0", {}},  // digits are a name
        {Consulta, 255, "Superior", {}},
        {Exclusao, 0, "Superior", {semCodigo}},
        {Alteracao, 4, "Médio", {}},
    };
    auto bo = criar<BOGrauInstrucao>();
    for (const auto& caso : casos) {
        bo->ObVO().Cd_GrauInstrucao = caso.codigo;
        bo->ObVO().Nm_GrauInstrucao = QString::fromUtf8(caso.nome);
        esperarValidacao(*bo, "BOGrauInstrucao", caso.tipo, caso.itens);
    }
}

TEST_F(CadastrosGeraisValidarTest, LembreteExigeCodigoSalvoNaInclusao)
{
    const QString pessoa = QStringLiteral(") É obrigatório informar a pessoa");
    const QString codigo = QStringLiteral(") É obrigatório informar o código do lembrete");
    const QString empresa = QStringLiteral(") É obrigatório informar o código da pessoa");
    const QString texto = QStringLiteral(") Não foi informado o texto do lembrete");
    const QString data = QStringLiteral(") Não foi informado a data do lembrete");
    const QString usuario = QStringLiteral(") Não foi informado o código do usuário");

    auto bo = criar<BOLembrete>();
    VOLembrete& vo = bo->ObVO();
    const auto preencher = [&](int32_t cdLembrete) {
        vo.Default();
        vo.Cd_Lembrete = cdLembrete;
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Pessoa = 40;
        vo.Cd_Usuario = 2;
        vo.Te_Lembrete = QStringLiteral("Ligar para o cliente");
        vo.Dt_Lembrete = Data::civil(QDate(2026, 12, 18), QTime(9, 0));
    };

    preencher(0);
    esperarValidacao(*bo, "BOLembrete", Inclusao, {});
    esperarValidacao(*bo, "BOLembrete", Alteracao, {codigo});
    esperarValidacao(*bo, "BOLembrete", Consulta, {codigo});

    preencher(12);
    for (const Tp_EdicaoEnum tipo : {Inclusao, Alteracao, Consulta, Exclusao, Omitido})
        esperarValidacao(*bo, "BOLembrete", tipo, {});
    vo.Dt_Lembrete = Data::civil(Data::zero().date(), QTime(0, 0, 1));  // a second past the empty date
    esperarValidacao(*bo, "BOLembrete", Alteracao, {});
    vo.Te_Lembrete = QStringLiteral(" ");
    esperarValidacao(*bo, "BOLembrete", Alteracao, {});

    vo.Default();
    esperarValidacao(*bo, "BOLembrete", Inclusao, {pessoa, empresa, texto, data, usuario});
    esperarValidacao(*bo, "BOLembrete", Omitido, {pessoa, codigo, empresa, texto, data, usuario});

    // A query needs text, date and user beforehand.
    vo.Cd_Lembrete = 12;
    vo.Cd_PessoaUsuaria = 1;
    vo.Cd_Pessoa = 40;
    esperarValidacao(*bo, "BOLembrete", Consulta, {texto, data, usuario});
}

}  // namespace
