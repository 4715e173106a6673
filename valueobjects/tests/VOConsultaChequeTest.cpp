#include "ContratoDeRegistro.h"
#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "RelogioFalso.h"
#include "VOConsultaCheque.h"

namespace contrato {
namespace {

const QString cpfValido = QStringLiteral("111.444.777-35");
const QString cnpjValido = QStringLiteral("11.222.333/0001-81");

const std::vector<Registro> registros = {
    {.nome = "VOConsultaCheque",
     .criar = criar<VOConsultaCheque>(),
     .colunas = {{"No_Maquina", Byte},
                 {"Fl_Consultado", Bool},
                 {"Tp_Consulta1", Texto},
                 {"Tp_Consulta0", Texto},
                 {"Nm_ResConsulta1", Texto},
                 {"Nm_ResConsulta0", Texto},
                 {"Cd_CgcCpf1", Texto},
                 {"Cd_CgcCpf0", Texto},
                 {"Cd_Tipo1", Long},
                 {"Cd_Tipo0", Long},
                 {"Hr_Consulta", Texto},
                 {"Dt_Consulta", Date},
                 {"Vl_Cheque", Money},
                 {"Tp_Operacao", Long},
                 {"No_DigitoDocumento", Texto},
                 {"Cd_Cmc7", Texto},
                 {"Nm_IdDocumento", Texto},
                 {"Cd_Conta", Texto},
                 {"Cd_Agencia", Int},
                 {"Cd_Banco", Int},
                 {"Fl_ReceberCheque", Bool},
                 {"Vl_LimiteRestante", Money},
                 {"Ic_VerificarLimite", Bool},
                 {"Ic_ConsultarCheque", Bool},
                 {"No_Telefone1", Long},
                 {"No_Telefone0", Long},
                 {"No_DDD1", Byte},
                 {"No_DDD0", Byte},
                 {"Dt_Vencimento", Date},
                 {"No_TipoConsulta1", Long},
                 {"No_TipoConsulta0", Long},
                 {"Ic_LiberadoComRestricoes", Bool}},
     .padroes = {{"Tp_Operacao", Tp_OperacaoChequeEmitente}},
     .mantidos = {"No_Telefone1", "No_Telefone0", "No_DDD1", "No_DDD0", "Dt_Vencimento"},
     .cargas = {{"Tp_Consulta1", "S"},
                {"Nm_ResConsulta0", "CHEQUE SEM RESTRICAO"},
                {"Cd_CgcCpf1", cnpjValido},
                {"Cd_CgcCpf0", cpfValido},
                {"No_TipoConsulta1", TipoConsultaCheque::CheckGoldLite}},
     // The cheque number's let fills its check digit.
     .escreveTambem = {{"Nm_IdDocumento", "No_DigitoDocumento"}}},
};

CONTRATO_INSTANCIAR(ConsultaDeCheque, registros);

TEST(VOConsultaCheque, DefaultLimpaODigitoDoNumero)
{
    VOConsultaCheque c;
    c.setNm_IdDocumento(QStringLiteral("004567"));
    ASSERT_EQ(c.No_DigitoDocumento, QStringLiteral("8"));
    c.Default();
    EXPECT_TRUE(c.No_DigitoDocumento.isEmpty());
    EXPECT_TRUE(c.Nm_IdDocumento().isEmpty());
}

const QString linhaValida = QStringLiteral("001023460180045675300123456782");

struct Separados {
    int16_t banco;
    int16_t agencia;
    QString numero;
    QString digito;
    QString conta;
};

Separados separados(const VOConsultaCheque& c)
{
    return {c.Cd_Banco, c.Cd_Agencia, c.Nm_IdDocumento(), c.No_DigitoDocumento, c.Cd_Conta};
}

void esperarSeparados(const VOConsultaCheque& c, const Separados& s, const QString& caso)
{
    const Separados lido = separados(c);
    EXPECT_EQ(lido.banco, s.banco) << caso.toStdString();
    EXPECT_EQ(lido.agencia, s.agencia) << caso.toStdString();
    EXPECT_EQ(lido.numero, s.numero) << caso.toStdString();
    EXPECT_EQ(lido.digito, s.digito) << caso.toStdString();
    EXPECT_EQ(lido.conta, s.conta) << caso.toStdString();
}

// A cheque already split, so that a refused line visibly changes nothing.
VOConsultaCheque chequeAnterior()
{
    VOConsultaCheque c;
    c.Cd_Banco = 341;
    c.Cd_Agencia = 9999;
    c.setNm_IdDocumento(QStringLiteral("31"));
    c.Cd_Conta = QStringLiteral("anterior");
    return c;
}

TEST(VOConsultaCheque, LinhaCmc7ValidaSeparaBancoAgenciaNumeroEConta)
{
    const Separados esperado = {1, 234, QStringLiteral("004567"), QStringLiteral("8"), QStringLiteral("0012345678")};
    for (const QString& linha : {linhaValida, linhaValida + QStringLiteral("   ")}) {
        VOConsultaCheque c = chequeAnterior();
        c.setCd_Cmc7(linha);
        EXPECT_EQ(c.Cd_Cmc7(), linha);
        esperarSeparados(c, esperado, linha);
    }
}

TEST(VOConsultaCheque, LinhaCmc7RecusadaSoFicaGuardada)
{
    const Separados antes = separados(chequeAnterior());
    for (const QString& linha : {linhaValida.left(29) + QLatin1Char('3'), linhaValida.left(29), QString(),
                                 QStringLiteral("abc")}) {
        VOConsultaCheque c = chequeAnterior();
        c.setCd_Cmc7(linha);
        EXPECT_EQ(c.Cd_Cmc7(), linha);
        esperarSeparados(c, antes, linha);
    }
}

TEST(VOConsultaCheque, LinhaCmc7ComBrancoNaFrenteFalhaComTipoIncompativel)
{
    VOConsultaCheque c = chequeAnterior();
    const Separados antes = separados(c);
    const QString linha = u' ' + linhaValida;
    const Erro e = teste::erroDe([&] { c.setCd_Cmc7(linha); });
    EXPECT_EQ(e.numero(), ErroNumero::TipoIncompativel);
    EXPECT_EQ(e.fonte(), QStringLiteral(" -> BOModulo.ValidarCmc7,  -> VOConsultaCheque.Let Cd_Cmc7, "));
    EXPECT_EQ(c.Cd_Cmc7(), linha);
    esperarSeparados(c, antes, linha);
}

TEST(VOConsultaCheque, NumeroDoChequeDaOSeuDigito)
{
    const std::pair<const char*, const char*> casos[] = {
        {"31", "0"},      // remainder 1
        {"5", "0"},       // remainder 0
        {"004567", "8"},
        {"1004567", "8"},  // only the last six count
        {"2", "6"},        // remainder 4
        {"", "0"},
    };
    for (const auto& [numero, digito] : casos) {
        VOConsultaCheque c;
        c.definir(u"Nm_IdDocumento", numero);
        EXPECT_EQ(c.Nm_IdDocumento(), QString::fromLatin1(numero));
        EXPECT_EQ(c.No_DigitoDocumento, QString::fromLatin1(digito)) << numero;
    }
}

TEST(VOConsultaCheque, SoUmDosGemeosApara)
{
    const struct {
        const char* propriedade;
        const char* lido;
    } casos[] = {
        {"Tp_Consulta1", "S"},
        {"Tp_Consulta0", " S "},
        {"Nm_ResConsulta0", "S"},
        {"Nm_ResConsulta1", " S "},
    };
    for (const auto& c : casos) {
        VOConsultaCheque r;
        r.definir(QString::fromLatin1(c.propriedade), " S ");
        EXPECT_EQ(r.obter(QString::fromLatin1(c.propriedade)), Variant(c.lido)) << c.propriedade;
    }
}

// The emitter's and the third person's documents follow one rule, each with
// its own event.
struct Documento {
    const char* propriedade;
    Evento<QString&> VOConsultaCheque::*evento;
    Evento<QString&> VOConsultaCheque::*outro;
};

void PrintTo(const Documento& d, std::ostream* os) { *os << d.propriedade; }

class DocumentoDaPessoa : public testing::TestWithParam<Documento> {
protected:
    QString nome() const { return QString::fromLatin1(GetParam().propriedade); }
    QString lido() const { return c.obter(nome()).paraString(); }
    void definir(const QString& valor) { c.definir(nome(), valor); }

    // What each firing carried and what the record held meanwhile; the
    // other person's event counts as a fault.
    void SetUp() override
    {
        (c.*GetParam().evento).conectar([this](QString& valor) {
            avisos.push_back(valor);
            vistoNoRegistro.push_back(lido());
            cedidasAoAvisar.push_back(relogio.vezesQueCedeu());
            valor = QStringLiteral("mudado pelo ouvinte");
        });
        (c.*GetParam().outro).conectar([this](QString&) { ADD_FAILURE() << "evento da outra pessoa"; });
    }

    RelogioFalso relogio;
    VOConsultaCheque c;
    QStringList avisos;
    QStringList vistoNoRegistro;
    std::vector<int> cedidasAoAvisar;
};

TEST_P(DocumentoDaPessoa, ValidoEGuardadoAparadoEAvisadoSoQuandoMuda)
{
    definir(u' ' + cpfValido + QStringLiteral("  "));
    EXPECT_EQ(lido(), cpfValido);
    EXPECT_EQ(avisos, QStringList{cpfValido});
    EXPECT_EQ(vistoNoRegistro, QStringList{cpfValido});
    EXPECT_EQ(cedidasAoAvisar, std::vector<int>{0});
    EXPECT_EQ(relogio.vezesQueCedeu(), 1);

    definir(cpfValido);
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_EQ(relogio.vezesQueCedeu(), 1);

    for (const QString& outro : {cnpjValido, QStringLiteral("11222333000181"), QStringLiteral("11144477735")}) {
        definir(outro);
        EXPECT_EQ(lido(), outro);
        EXPECT_EQ(avisos.back(), outro);
    }
    EXPECT_EQ(avisos.size(), 4);
}

TEST_P(DocumentoDaPessoa, TextoSemDigitosGuardadoComoVeio)
{
    definir(cpfValido);
    for (const QString& texto : {QStringLiteral("  abc "), QString()}) {
        definir(texto);
        EXPECT_EQ(lido(), texto);
        EXPECT_EQ(avisos.back(), texto);
    }
    definir(QString());
    EXPECT_EQ(avisos.size(), 3);
}

TEST_P(DocumentoDaPessoa, DocumentoInvalidoEsvaziaEFalha)
{
    const QString fonte = QStringLiteral(" -> VOConsultaCheque.Let %1, ").arg(nome());
    for (const QString& invalido : {QStringLiteral("11144477736"), QStringLiteral("000.000.000-00"),
                                    QStringLiteral("11.222.333/0001-82"), QStringLiteral("12345"),
                                    QStringLiteral("cpf 111.444.777-35")}) {
        definir(cpfValido);
        const int antes = avisos.size();
        const Erro e = teste::erroDe([&] { definir(invalido); });
        EXPECT_EQ(e.numero(), ErroNumero::hr(0x8004032C)) << invalido.toStdString();
        EXPECT_EQ(e.descricao(), QStringLiteral("CPF ou CNPJ inválido"));
        EXPECT_EQ(e.fonte(), fonte);
        EXPECT_TRUE(lido().isEmpty()) << invalido.toStdString();
        EXPECT_EQ(avisos.size(), antes) << invalido.toStdString();
    }
}

TEST_P(DocumentoDaPessoa, TextoLongoDemaisFalhaEMantemOAnterior)
{
    definir(cpfValido);
    for (const QString& longo : {QString(255, u'x'), QString(254, u' ') + cpfValido}) {
        const Erro e = teste::erroDe([&] { definir(longo); });
        EXPECT_EQ(e.numero(), ErroNumero::Overflow) << longo.size();
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> VOConsultaCheque.Let %1, ").arg(nome())))
            << e.fonte().toStdString();
        EXPECT_EQ(lido(), cpfValido);
    }
    definir(QString(254, u'x'));
    EXPECT_EQ(lido(), QString(254, u'x'));
}

INSTANTIATE_TEST_SUITE_P(
    , DocumentoDaPessoa,
    testing::Values(Documento{"Cd_CgcCpf0", &VOConsultaCheque::MudouEmitente, &VOConsultaCheque::MudouTerceiro},
                    Documento{"Cd_CgcCpf1", &VOConsultaCheque::MudouTerceiro, &VOConsultaCheque::MudouEmitente}),
    [](const auto& info) { return std::string(info.param.propriedade); });

TEST(VOConsultaCheque, DefaultMantemTelefonesEVencimentoEVoltaAoEmitente)
{
    VOConsultaCheque c;
    c.No_Telefone0 = 33334444;
    c.No_DDD0 = 61;
    c.Dt_Vencimento = Data::civil(QDate(2024, 5, 10), QTime(0, 0));
    c.Tp_Operacao = Tp_OperacaoChequeTerceiro;
    c.setCd_CgcCpf0(cpfValido);
    int avisos = 0;
    c.MudouEmitente.conectar([&](QString&) { ++avisos; });
    c.Default();
    EXPECT_EQ(c.No_Telefone0, 33334444);
    EXPECT_EQ(c.No_DDD0, 61);
    EXPECT_EQ(c.Dt_Vencimento, Data::civil(QDate(2024, 5, 10), QTime(0, 0)));
    EXPECT_EQ(c.Tp_Operacao, Tp_OperacaoChequeEmitente);
    EXPECT_TRUE(c.Cd_CgcCpf0().isEmpty());
    EXPECT_EQ(avisos, 0);
}

}  // namespace
}  // namespace contrato
