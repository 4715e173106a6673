/*
 * Checks the validation of a cheque before it is consulted: which fields are required for each
 * kind of edit, in what order failures are reported, and how the cmc7 line fills in the bank data.
 * Most cases start from completo(), a cheque that passes, and spoil one thing, so the expected
 * list shows the effect of that change. The clock is fixed by RelogioFalso, because the due date
 * is judged against the current day. The last test stands apart from the table and looks at what
 * Validar writes back into the VO.
 */
#include "ValidacaoEsperada.h"

#include "BOConsultaCheque.h"
#include "BOSistema.h"
#include "Data.h"
#include "PastaDeProgramaTemporaria.h"
#include "RelogioFalso.h"
#include "VOConsultaCheque.h"

#include <functional>

namespace {

using namespace teste;

const QString banco = QStringLiteral(") É obrigatório informar o código do banco");
const QString agencia = QStringLiteral(") É obrigatório informar o código da agência");
const QString conta = QStringLiteral(") É obrigatório informar o código da conta");
const QString numero = QStringLiteral(") É obrigatório informar o número do documento");
const QString semCmc7 = QStringLiteral(") Não foi informado o cmc7 do cheque");
const QString cmc7Invalido = QStringLiteral(") O cmc7 informado é invalido");
const QString digito = QStringLiteral(") É obrigatório informar o dígito do cheque");
const QString valor = QStringLiteral(") É obrigatório informar o valor do cheque");
const QString vencido = QStringLiteral(") Data de deposito do cheque deve ser maior que a  data atual");
const QString cpfInvalido = QStringLiteral(") O CPF informado é invalido");
const QString cnpjInvalido = QStringLiteral(") O CNPJ informado é invalido");
const QString semTipoAvalista = QStringLiteral(") Não foi informado o tipo de pessoa avalista do cheque");
const QString semTipoEmitente = QStringLiteral(") Não foi informado o tipo de pessoa emitente do cheque");

// The last test reads bank 1, branch 234, document 004567 and account 0012345678 back out of this
// line.
const QString cmc7 = QStringLiteral("001023460180045675300123456782");
// Midnight of the day on which the fake clock stands; moving one without the other breaks the due
// date cases.
const QDateTime hoje = Data::civil(QDate(2024, 3, 5));

// A cheque of an issuer's own that passes every test on 05/03/2024.
void completo(VOConsultaCheque& vo)
{
    vo.setCd_Cmc7(cmc7);
    vo.Vl_Cheque = Currency::deInteiro(100);
    vo.Dt_Vencimento = hoje;
    vo.Cd_Tipo0 = Tp_PessoaFisica;
    vo.setCd_CgcCpf0(QStringLiteral("12345678909"));
}

// nome also becomes the name of the test, so it must be unique in the table and hold just letters,
// digits and underscores.
struct Caso {
    const char* nome;
    std::function<void(VOConsultaCheque&)> preencher;
    Tp_EdicaoEnum tipo;
    QStringList falhas;
};

class ValidarConsultaCheque : public ::testing::TestWithParam<Caso> {
protected:
    // At 18:00 the due date hoje, which is midnight, is already past as a moment. completo() can
    // pass only because the comparison is made by day.
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(18, 0))};
    PastaDeProgramaTemporaria pasta;
    BOSistema sistema;
    BOConsultaCheque consulta;
};

TEST_P(ValidarConsultaCheque, FalhasNaOrdemDasRegras)
{
    const Caso& c = GetParam();
    consulta.setObBOSistema(&sistema);
    // Fills the VO that consulta itself holds, since Validar takes its data from there.
    c.preencher(consulta.ObVO());
    esperarValidacao(consulta, "BOConsultaCheque", c.tipo, c.falhas);
}

// With the cmc7 alone a consultation passes, as bank, branch, account and number come from it;
// without it those four are reported too. An inclusion also asks for digit, value, due date and
// type of issuer.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidarConsultaCheque,
    ::testing::Values(
        Caso{"SoOCmc7BastaParaConsultar", [](VOConsultaCheque& v) { v.setCd_Cmc7(cmc7); }, Consulta, {}},
        Caso{"VazioNaConsulta", [](VOConsultaCheque&) {}, Consulta, {banco, agencia, conta, numero, semCmc7}},
        Caso{"VazioNaInclusao", [](VOConsultaCheque&) {}, Inclusao,
             {banco, agencia, conta, numero, semCmc7, digito, valor, vencido, semTipoEmitente}},
        Caso{"CompletoPassa", completo, Omitido, {}},
        Caso{"VenceHojePassa",
             [](VOConsultaCheque& v) {
                 completo(v);
                 // The other end of the same day: 23:00 is still ahead of the clock and passes
                 // like midnight does.
                 v.Dt_Vencimento = Data::civil(QDate(2024, 3, 5), QTime(23, 0));
             },
             Inclusao, {}},
        Caso{"VenceuOntem",
             [](VOConsultaCheque& v) {
                 completo(v);
                 v.Dt_Vencimento = Data::civil(QDate(2024, 3, 4));
             },
             Omitido, {vencido}},
        Caso{"Cmc7ComDigitoErrado",
             [](VOConsultaCheque& v) {
                 completo(v);
                 // The good line with its last digit changed from 2 to 1.
                 v.setCd_Cmc7(QStringLiteral("001023460180045675300123456781"));
             },
             Alteracao, {cmc7Invalido}},
        Caso{"CnpjQueNaoE",
             [](VOConsultaCheque& v) {
                 completo(v);
                 // The number stays the eleven-digit CPF of completo(), which cannot pass as a
                 // CNPJ.
                 v.Cd_Tipo0 = Tp_PessoaJuridica;
             },
             Omitido, {cnpjInvalido}},
        Caso{"AvalistaSemTipoAntesDoEmitente",
             [](VOConsultaCheque& v) {
                 completo(v);
                 // The issuer is spoiled as well, so that two failures appear and their order can
                 // be seen: guarantor first.
                 v.Cd_Tipo0 = Tp_PessoaJuridica;
                 v.Tp_Operacao = Tp_OperacaoChequeTerceiro;
             },
             Omitido, {semTipoAvalista, cnpjInvalido}},
        Caso{"AvalistaPessoaFisicaComCnpj",
             [](VOConsultaCheque& v) {
                 completo(v);
                 v.Tp_Operacao = Tp_OperacaoChequeTerceiro;
                 v.Cd_Tipo1 = Tp_PessoaFisica;
                 // A fourteen-digit CNPJ under a natural person: the declared type decides which
                 // check is run, not the length of the number.
                 v.setCd_CgcCpf1(QStringLiteral("11222333000181"));
             },
             Omitido, {cpfInvalido}},
        Caso{"ChequeProprioNaoOlhaOAvalista",
             [](VOConsultaCheque& v) {
                 completo(v);
                 // Tp_Operacao is left as it was, so the undefined type of the guarantor is not
                 // reported.
                 v.Cd_Tipo1 = Tp_PessoaNaoDefinida;
             },
             Inclusao, {}},
        Caso{"ExclusaoSoAChave", [](VOConsultaCheque& v) { v.setCd_Cmc7(cmc7); }, Exclusao, {}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(ValidarConsultaChequeCmc7, LinhaValidaRefazOsDadosDoBanco)
{
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(18, 0))};
    BOSistema sistema;
    BOConsultaCheque consulta;
    consulta.setObBOSistema(&sistema);
    VOConsultaCheque& vo = consulta.ObVO();
    vo.setCd_Cmc7(cmc7);
    // Wrong values put in after the cmc7, so that the right ones seen below must come from
    // Validar.
    vo.Cd_Banco = 999;
    vo.Cd_Conta = QStringLiteral("X");
    EXPECT_TRUE(consulta.Validar(Tp_EdicaoConsulta));
    EXPECT_EQ(vo.Cd_Banco, 1);
    EXPECT_EQ(vo.Cd_Agencia, 234);
    EXPECT_EQ(vo.Nm_IdDocumento(), QStringLiteral("004567"));
    EXPECT_EQ(vo.Cd_Conta, QStringLiteral("0012345678"));
}

}  // namespace
