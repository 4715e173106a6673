/*
 * Exercises the receipt's business object against a test database with the clock held still: the
 * closed-day guard, the general, type and cheque rules, interest, storing with a number and coupon
 * link, and the related type, TEF and TecBan objects. There is one record, held by the fixture's
 * object; novo resets it and chequeCompleto builds on novo, so they must run before a test's own
 * changes. Validation writes to that record as well as judging it, which is why tests look at its
 * fields afterwards. Failures are compared as one whole text, so their order counts.
 */
#include "BancoDoNegocio.h"

#include "../ValidacaoEsperada.h"
#include "BOEmpresaUsuaria.h"
#include "BORecebimento.h"
#include "BOTEF.h"
#include "BOTecban.h"
#include "BOTipoRecebimento.h"
#include "Currency.h"
#include "Data.h"
#include "DialetoSql.h"
#include "ErroLancado.h"
#include "RelogioFalso.h"
#include "TiposDeRecebimento.h"
#include "TransacaoAberta.h"
#include "VOEmpresaUsuaria.h"
#include "VORecebimento.h"
#include "VORecebimentoCupom.h"
#include "VOTEF.h"
#include "VOTecBan.h"

#include <functional>

namespace {

using teste::erroDe;

// Both stand at midnight. The clock reads 10:00, so a receipt dated with the clock's moment is
// later than hoje and meets the rule for future dates, though the day is the same.
const QDateTime hoje = Data::civil(QDate(2024, 3, 5));
const QDateTime ontem = Data::civil(QDate(2024, 3, 4));
// Read from the left, digits 1 to 3 are the bank, 4 to 7 the agency, 12 to 17 the cheque number
// (123456) and 20 to 29 the account (2468013579). The cheque tests and the row written by consulta
// rely on these same values.
const QString cmc7 = QStringLiteral("123456778901234567424680135795");  // bank 123, agency 4567
// Both end in modulo 11 check digits. The first nine digits of the CPF, weighted 10 down to 2, add
// up to 162; 162 mod 11 is 8, and 11 - 8 gives the 3. Changing the last digit is therefore enough
// to get a wrong number.
const QString cpfValido = QStringLiteral("111.444.777-35");
const QString cnpjValido = QStringLiteral("11.111.111/1111-80");

// Codes under which preparar stores the types. novo narrows a code to uint8_t, so a new one must
// stay within 255, and 99 has to remain free as the type that does not exist.
constexpr int32_t dinheiro = 1, cheque = 2, exigente = 3, chequeTecBan = 4;

Currency dinheiroDe(const char* texto)
{
    return Currency::deTextoSql(QLatin1String(texto));
}

// Company 1 (5 interest-free days, last closed day yesterday) on 05/03/2024
// at 10:00; cash (every date and sign), a cheque typed in by its CMC7 line
// and bank data, a type that accepts no date, no sign and no repeated
// document and asks for the operation, and a cheque the TecBan client
// guarantees, whose data come from the client's reply.
class RecebimentoTest : public BancoDoNegocio {
protected:
    void preparar() override
    {
        // The company is changed in the database before it is read below; the other way round the
        // system object would hold the old interest-free days and closing date.
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Qt_DiasSemCobrarJuros = 5, Dt_UltimoFechamento = %1 "
                                "WHERE Cd_PessoaUsuaria = 1")
                     .arg(DialetoSql::date(ontem)));
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar();
        recebimentos::gravarTipo(sistema, dinheiro, QStringLiteral("DINHEIRO"));
        recebimentos::gravarTipo(sistema, cheque, QStringLiteral("CHEQUE"), [](VOTipoRecebimento& t) {
            t.No_TipoPagamento = PagamentoCheque;
            t.Fl_eCheque = t.Fl_DigCmc7 = t.Fl_DigBanco = t.Fl_DigAgencia = t.Fl_DigConta = t.Fl_DigNumero = true;
        });
        // Every date and both signs are refused, so a dated receipt that goes through this type's
        // rules fails at least once. Tests use that to show when those rules are skipped.
        recebimentos::gravarTipo(sistema, exigente, QStringLiteral("EXIGENTE"), [](VOTipoRecebimento& t) {
            t.Fl_AceitarDataPassada = t.Fl_AceitarDataAtual = t.Fl_AceitarDataFutura = false;
            t.Fl_AceitarValorPositivo = t.Fl_AceitarValorNegativo = t.Fl_AceitarDuplicidade = false;
            t.Fl_DigOperacao = t.Fl_DigNumero = true;
        });
        recebimentos::gravarTipo(sistema, chequeTecBan, QStringLiteral("CHEQUE TECBAN"), [](VOTipoRecebimento& t) {
            t.No_TipoPagamento = PagamentoCheque;
            t.Fl_eCheque = t.Fl_eTecBanCHQ = true;
        });
        recebimento.setObBOSistema(&sistema);
        novo(dinheiro);
    }

    // A sale's payment of 50.00 today, not yet validated.
    VORecebimento& novo(int32_t tipo)
    {
        // The reference points into recebimento, so whatever novo and chequeCompleto return is the
        // same record: a second call wipes what an earlier reference shows.
        VORecebimento& r = recebimento.ObVO();
        r.Default();
        r.Cd_PessoaUsuaria = 1;
        // 20 marks the debit as a sale, for which a cheque must have been consulted; 10, used
        // further down, marks a receivable.
        r.Tp_DocDebito = 20;
        r.setCd_TipoRecebimento(static_cast<uint8_t>(tipo));
        r.Vl_Recebimento = dinheiroDe("50");
        r.Dt_Recebimento = hoje;
        r.Cd_Caixa = 3;
        VORecebimentoCupom& cupom = *r.ObVORecebimentoCupom();
        cupom.No_Impressora = 1;
        cupom.No_CupomFiscal = 4600;
        cupom.Dt_Emissao = hoje;
        return r;
    }

    // A cheque of a receivable (no consultation asked) with its bank data
    // and an issuer with a valid CPF.
    VORecebimento& chequeCompleto()
    {
        // The bank fields stay empty here; validation fills them from the CMC7 line.
        VORecebimento& r = novo(cheque);
        r.Tp_DocDebito = 10;
        r.Cd_Cmc7Rec = cmc7;
        r.Cd_Tipo0 = Tp_PessoaFisica;
        r.Cd_CgcCpf0 = cpfValido;
        return r;
    }

    // Writes a consultation for the bank, agency, account and cheque number held in cmc7, so that
    // validating a cheque from chequeCompleto finds it.
    void consulta(bool consultado, bool liberado)
    {
        executar(QStringLiteral("INSERT INTO ConsultaCheque (Cd_Banco, Cd_Agencia, Cd_Conta, Nm_IdDocumento, "
                                "Fl_Consultado, Fl_ReceberCheque) VALUES (123, 4567, '2468013579', '123456', %1, %2)")
                     .arg(consultado ? 1 : 0)
                     .arg(liberado ? 1 : 0));
    }

    int contar(const QString& sql) { return ler(sql).paraLong(); }

    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(10, 0))};
    BORecebimento recebimento;
};

const QString diaFechado = QStringLiteral("O movimento desse dia foi fechado, operação não permitida.");

// The guard reads the company again, so a day closed by another station
// counts at once; a query is never refused.
TEST_F(RecebimentoTest, DiaFechadoRecusaAntesDeQualquerRegra)
{
    // An inclusion is judged by the clock's day; a change, a deletion or an omitted type by the
    // posting date already in the record. Only the day counts: a posting of 04/03 at 18:00 is
    // refused when 04/03 is closed, though the closing date stands at midnight.
    const struct {
        Tp_EdicaoEnum tipo;
        QDateTime fechamento;
        QDateTime lancamento;  // as held before the validation
        bool recusa;
    } casos[] = {
        {Tp_EdicaoInclusao, hoje, Data::zero(), true},
        {Tp_EdicaoInclusao, ontem, Data::zero(), false},
        {Tp_EdicaoAlteracao, ontem, Data::civil(QDate(2024, 3, 4), QTime(18, 0)), true},
        {Tp_EdicaoExclusao, ontem, ontem, true},
        {Tp_EdicaoAlteracao, ontem, hoje, false},
        {Tp_EdicaoOmitido, ontem, ontem, true},
        {Tp_EdicaoConsulta, hoje, ontem, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << "tipo " << caso.tipo << " fechado "
                                        << caso.fechamento.toString(Qt::ISODate).toStdString());
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1")
                     .arg(DialetoSql::date(caso.fechamento)));
        VORecebimento& r = novo(dinheiro);
        r.Vl_Recebimento = Currency();  // a failed rule the guard hides
        r.Dt_Lancamento = caso.lancamento;

        // A query passes even with the zero value, so it skips the general rules too, not just the
        // guard.
        if (caso.tipo == Tp_EdicaoConsulta) {
            EXPECT_TRUE(recebimento.Validar(caso.tipo));
        } else {
            const Erro e = erroDe([&] { recebimento.Validar(caso.tipo); });
            EXPECT_EQ(e.numero(), ErroNumero::Validacao);
            if (caso.recusa) {
                EXPECT_EQ(e.descricao(), diaFechado);
                EXPECT_EQ(e.fonte(), QStringLiteral(" -> BORecebimento.Validar,  -> BORecebimento.Validar"));
            } else {
                EXPECT_EQ(e.descricao(),
                          teste::mensagemDeValidacao({QStringLiteral(") Valor invalido para o recebimento")}));
            }
        }
        // An inclusion is stamped with the clock's moment before the guard decides, so the stamp
        // is there even after a refusal; the other types keep the date they came with.
        EXPECT_EQ(r.Dt_Lancamento, caso.tipo == Tp_EdicaoInclusao ? relogio.agora() : caso.lancamento);
    }
}

// One row of a rule table. preparar changes the record, itens holds the expected failures in the
// order reported, empty when the record must pass, and depois, which may be left empty, checks
// what validation wrote.
struct CasoDeValidacao {
    const char* nome;
    std::function<void(VORecebimento&)> preparar;
    QStringList itens;
    std::function<void(const VORecebimento&)> depois;
};

const QString semBanco = QStringLiteral(") Codigo do banco nao informado ou invalido");
const QString semAgencia = QStringLiteral(") Codigo da agencia nao informado ou invalido");

TEST_F(RecebimentoTest, RegrasDoTipoDeRecebimento)
{
    const CasoDeValidacao casos[] = {
        {"troco num tipo so de positivos",
         [&](VORecebimento& r) {
             // novo resets the same object r refers to, so it has to come first; called later it
             // would undo the lines below.
             novo(exigente);
             r.Vl_Recebimento = dinheiroDe("-5");
             r.Dt_Recebimento = ontem;
             r.Tp_Operacao = 1;
             r.Nm_IdDocumentoRec = QStringLiteral("TROCO CF:4600");
         },
         {QStringLiteral(") & Nao permitido data anterior para EXIGENTE"),
          QStringLiteral(") Nao e permitido valores negativos")},
         {}},
        {"hoje com hora conta como futuro",
         [&](VORecebimento& r) {
             novo(exigente);
             r.Dt_Recebimento = relogio.agora();
             r.Tp_Operacao = 1;
             r.Nm_IdDocumentoRec = QStringLiteral("7");
         },
         {QStringLiteral(") &  nao permitido data futura para EXIGENTE"),
          QStringLiteral(") Nao e permitido valores positivos")},
         {}},
        {"tres falhas",
         [&](VORecebimento& r) {
             // novo leaves the operation unset, and with today's date and a positive 50.00 the
             // checks all speak up, in the order date, document number, operation, sign.
             novo(exigente);
             r.Nm_IdDocumentoRec.clear();
         },
         {QStringLiteral(") Nao permitido data atual para EXIGENTE"),
          QStringLiteral(") Número do recebimento é inválido"), QStringLiteral(") Operacao nao informada ou invalida"),
          QStringLiteral(") Nao e permitido valores positivos")},
         {}},
        {"sem data, sem valor, sem tipo lido",
         [&](VORecebimento& r) {
             novo(dinheiro);
             r.Vl_Recebimento = Currency();
             r.Dt_Recebimento = Data::zero();
         },
         {QStringLiteral(") Valor invalido para o recebimento"), QStringLiteral(") A data de recebimento é inválida")},
         {}},
        {"ajuste passa so pelas regras gerais",
         [&](VORecebimento& r) {
             novo(exigente);
             r.Vl_Recebimento = dinheiroDe("-3");
             // The flag alone lets this through: without it the type would refuse today's date,
             // the negative value and the missing number and operation.
             r.Ic_AjusteTipoRecebimento = true;
         },
         {},
         {}},
    };
    for (const CasoDeValidacao& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.preparar(recebimento.ObVO());
        teste::esperarValidacao(recebimento, "BORecebimento", Tp_EdicaoInclusao, caso.itens);
        if (caso.depois)
            caso.depois(recebimento.ObVO());
    }
}

// Bank data and document text of a type that opens none of their fields:
// what the cashier left there goes, what the system or the card client
// wrote stays.
TEST_F(RecebimentoTest, DadosQueOTipoNaoPede)
{
    struct Caso {
        const char* nome;
        int32_t tipo;
        const char* documento;
        bool guardaDocumento;
        bool guardaBanco;
    };
    // The exact text decides what stays: TROCO CF:4600 is kept while TROCO 4600, without the CF:
    // part, is cleared. For cash the bank data go in every case, even when the text stays.
    const Caso casos[] = {
        {"digitado num tipo de dinheiro", dinheiro, "4600", false, false},
        {"troco da venda", dinheiro, "TROCO CF:4600", true, false},
        {"parecido com o troco", dinheiro, "TROCO 4600", false, false},
        {"suprimento", dinheiro, "SUPRIMENTO", true, false},
        {"diferenca de cupom", dinheiro, "DIFERENÇA CUPOM", true, false},
        {"cheque garantido pela TecBan", chequeTecBan, "004567", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        VORecebimento& r = novo(c.tipo);
        // The literal is taken as UTF-8 because of the Ç in DIFERENÇA; read as Latin-1 it would
        // become two characters and no longer match.
        r.Nm_IdDocumentoRec = QString::fromUtf8(c.documento);
        r.Cd_BancoRec = 341;
        r.Cd_AgenciaRec = 12;
        r.Cd_ContaRec = QStringLiteral("99");
        teste::esperarValidacao(recebimento, "BORecebimento", Tp_EdicaoInclusao, {});
        EXPECT_EQ(r.Nm_IdDocumentoRec, c.guardaDocumento ? QString::fromUtf8(c.documento) : QString());
        EXPECT_EQ(r.Cd_BancoRec, c.guardaBanco ? 341 : 0);
        EXPECT_EQ(r.Cd_AgenciaRec, c.guardaBanco ? 12 : 0);
        EXPECT_EQ(r.Cd_ContaRec, c.guardaBanco ? QStringLiteral("99") : QString());
    }
}

TEST_F(RecebimentoTest, ImportadoPassaSoPelasRegrasGerais)
{
    VORecebimento& r = novo(exigente);
    // The second argument marks an imported receipt. With today's date, a positive value and no
    // operation this type would otherwise report failures, as RegrasDoTipoDeRecebimento shows.
    EXPECT_TRUE(recebimento.Validar(Tp_EdicaoInclusao, true));
    r.Vl_Recebimento = Currency();
    const Erro e = erroDe([&] { recebimento.Validar(Tp_EdicaoInclusao, true); });
    EXPECT_EQ(e.descricao(), teste::mensagemDeValidacao({QStringLiteral(") Valor invalido para o recebimento")}));
}

TEST_F(RecebimentoTest, RegrasDoCheque)
{
    // For the issuer a wrong CNPJ gives this text and a wrong CPF the specific one; for the
    // guarantor it is the reverse. The cases below pin which is which, so merging the two checks
    // would change messages.
    const QString cpfOuCnpj = QStringLiteral(")CPF ou CNPJ inválido");
    // The refused line differs from cmc7 only in its last digit. The bank fields then stay empty
    // and each of the four is reported twice, the account and the number the second time without
    // the blank after the parenthesis; the first item is about the line itself.
    const CasoDeValidacao casos[] = {
        {"cmc7 preenche os dados do banco", [](VORecebimento&) {}, {},
         [](const VORecebimento& r) {
             EXPECT_EQ(r.Cd_BancoRec, 123);
             EXPECT_EQ(r.Cd_AgenciaRec, 4567);
             EXPECT_EQ(r.Nm_IdDocumentoRec, QStringLiteral("123456"));
             EXPECT_EQ(r.Cd_ContaRec, QStringLiteral("2468013579"));
         }},
        {"cmc7 invalido",
         [](VORecebimento& r) { r.Cd_Cmc7Rec = QStringLiteral("123456778901234567424680135796"); },
         {QStringLiteral(") &  Cmc7 do recebimento é inválido"), semBanco, semAgencia,
          QStringLiteral(") Codigo da conta nao informado ou invalido"), QStringLiteral(") Número do recebimento é inválido"),
          semBanco, semAgencia, QStringLiteral(")Codigo da conta nao informado ou invalido"),
          QStringLiteral(")Número do recebimento é inválido")},
         {}},
        {"emitente sem tipo", [](VORecebimento& r) { r.Cd_Tipo0 = 0; },
         {QStringLiteral(")Tipo do emitente nao informado ou invalido")}, {}},
        {"emitente com cpf errado", [](VORecebimento& r) { r.Cd_CgcCpf0 = QStringLiteral("111.444.777-36"); },
         {QStringLiteral(")CPF/CPNJ do emitente nao informado ou invalido")}, {}},
        {"emitente com cnpj errado",
         [](VORecebimento& r) {
             r.Cd_Tipo0 = Tp_PessoaJuridica;
             r.Cd_CgcCpf0 = QStringLiteral("11.111.111/1111-81");
         },
         {cpfOuCnpj}, {}},
        {"avalista so conta em cheque de terceiro",
         [](VORecebimento& r) {
             // Operation 1 leaves the guarantor unchecked: a company type with no document passes.
             // Operation 3 is a third party's cheque, where both the guarantor's type and document
             // are checked.
             r.Tp_Operacao = 1;
             r.Cd_Tipo1 = Tp_PessoaJuridica;
         },
         {}, {}},
        {"terceiro sem tipo de avalista", [](VORecebimento& r) { r.Tp_Operacao = 3; },
         {QStringLiteral(")Tipo do avalista nao informado ou invalido")}, {}},
        {"avalista com cpf errado",
         [](VORecebimento& r) {
             r.Tp_Operacao = 3;
             r.Cd_Tipo1 = Tp_PessoaFisica;
             r.Cd_CgcCpf1 = QStringLiteral("123");
         },
         {cpfOuCnpj}, {}},
        {"avalista com cnpj errado",
         [&](VORecebimento& r) {
             r.Tp_Operacao = 3;
             r.Cd_Tipo1 = Tp_PessoaJuridica;
             r.Cd_CgcCpf1 = cnpjValido + QLatin1Char('1');
         },
         {QStringLiteral(")CPF/CNPJ do avalista nao informado ou invalido")}, {}},
        {"cheque sem documento de debito vira conta",
         [](VORecebimento& r) { r.Tp_DocDebito = 0; }, {},
         [](const VORecebimento& r) { EXPECT_EQ(r.Tp_DocDebito, 10); }},
    };
    for (const CasoDeValidacao& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.preparar(chequeCompleto());
        teste::esperarValidacao(recebimento, "BORecebimento", Tp_EdicaoInclusao, caso.itens);
        if (caso.depois)
            caso.depois(recebimento.ObVO());
    }
}

// The receipt reads the CMC-7 line as the cheque consultation's record
// does: a leading blank is no line of digits.
TEST_F(RecebimentoTest, Cmc7ComEspacoNaFrenteFalhaComoNaConsulta)
{
    VORecebimento& r = chequeCompleto();
    r.Cd_Cmc7Rec = u' ' + cmc7;
    const Erro e = erroDe([&] { recebimento.Validar(Tp_EdicaoInclusao); });
    EXPECT_EQ(e.numero(), ErroNumero::TipoIncompativel);
    EXPECT_TRUE(e.fonte().startsWith(QStringLiteral(" -> BOModulo.ValidarCmc7, "))) << qPrintable(e.fonte());
    // The error comes before the bank is copied from the line, so the field is still unset.
    EXPECT_EQ(r.Cd_BancoRec, 0);
}

TEST_F(RecebimentoTest, DocumentoJaUsadoEmOutroRecebimento)
{
    // Receipt 90 has the same type and document as the new one; the type does not accept repeated
    // documents, so the second use is refused.
    executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, "
                            "Nm_IdDocumentoRec, Vl_Recebimento, No_Sangria) VALUES (1, 90, %1, '777', 10, 0)")
                 .arg(exigente));
    VORecebimento& r = novo(exigente);
    r.Dt_Recebimento = Data::civil(QDate(2024, 3, 6));
    // Zero is neither positive nor negative: the general rule on the value fails, but the type's
    // two sign rules stay silent. The operation is given, which leaves the date and the repeated
    // document.
    r.Vl_Recebimento = Currency();
    r.Tp_Operacao = 1;
    r.Nm_IdDocumentoRec = QStringLiteral("777");
    teste::esperarValidacao(recebimento, "BORecebimento", Tp_EdicaoInclusao,
                            {QStringLiteral(") Valor invalido para o recebimento"),
                             QStringLiteral(") &  nao permitido data futura para EXIGENTE"),
                             QStringLiteral(") Esse documento ja foi utilizado em outro recebimento")});
}

// A sale's cheque must have been consulted; a refusal or no consultation
// replaces every other failure.
TEST_F(RecebimentoTest, ChequeDaVendaConsultadoELiberado)
{
    const int32_t naoConsultado = ErroNumero::hr(0x8004026B), recusado = ErroNumero::hr(0x8004026C);
    const QString fonte = QStringLiteral("BORecebimento.ChequeFoiConsultadoELiberado");
    // 0b10 is consulted but not allowed, and is refused. 0b00 is a row without an answer: it
    // counts neither as a refusal nor as a missing consultation, and passes.
    const struct {
        const char* nome;
        int consulta;  // -1 none; else Fl_Consultado, Fl_ReceberCheque as bits 1 and 0
        int32_t erro;
        QString descricao;
        QString fonte;
    } casos[] = {
        {"recusado", 0b10, recusado, QStringLiteral("Nao foi autorizado o recebimento do cheque"),
         fonte + QStringLiteral(" -> ") + fonte + QStringLiteral(" -> BORecebimento.Validar")},
        {"nunca consultado", -1, naoConsultado, QStringLiteral("Cheque nao consultado"),
         fonte + QStringLiteral(" -> BORecebimento.Validar")},
        {"liberado", 0b11, 0, {}, {}},
        {"sem veredito", 0b00, 0, {}, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case starts without rows: consulta writes the same cheque every time, and a
        // leftover would give an answer to the case that must have none.
        executar(QStringLiteral("DELETE FROM ConsultaCheque"));
        if (caso.consulta >= 0)
            consulta(caso.consulta & 0b10, caso.consulta & 0b01);
        VORecebimento& r = chequeCompleto();
        // chequeCompleto marks a receivable, which asks for no consultation; 20 makes it a sale's
        // cheque again.
        r.Tp_DocDebito = 20;
        r.Cd_Tipo0 = 0;  // a failure the verdict hides

        const Erro e = erroDe([&] { recebimento.Validar(Tp_EdicaoInclusao); });

        if (caso.erro == 0) {
            EXPECT_EQ(e.descricao(),
                      teste::mensagemDeValidacao({QStringLiteral(")Tipo do emitente nao informado ou invalido")}));
            continue;
        }
        EXPECT_EQ(e.numero(), caso.erro);
        EXPECT_EQ(e.descricao(), caso.descricao);
        EXPECT_EQ(e.fonte(), caso.fonte);
    }
}

TEST_F(RecebimentoTest, TipoQueNaoSeLeInterrompeAValidacao)
{
    // No type 99 is stored. The zero value would fail too, yet the read error is what comes out,
    // not a list of failures.
    VORecebimento& r = novo(99);
    r.Vl_Recebimento = Currency();
    const Erro e = erroDe([&] { recebimento.Validar(Tp_EdicaoInclusao); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(e.descricao(), QStringLiteral("Registro nao encontrado(TipoRecebimento)"));
}

// 100.00 at 3 % a month unless said otherwise; the due date is `vencimento`
// days from the receipt, today.
TEST_F(RecebimentoTest, JurosEAmortizacao)
{
    // The figures follow value / (1 + rate / 100 * days / 30): 100 over 1.01 is 99.01, leaving
    // 0.99 of interest, and 250 over 1.03 is 242.72. With liberar at 1 the company's 5 free days
    // come off first, so 10 days late cost 5 days, 100 over 1.005, and 3 days cost nothing, while
    // dias still tells the full delay.
    const struct {
        const char* valor;
        const char* taxa;
        int vencimento;
        uint8_t liberar;
        // Paid early, the interest turns negative and raises the amortization, by 0.99 for 10
        // days. An inclusion grants this only with the flag set; a query shows it without the
        // flag.
        bool creditar;
        Tp_EdicaoEnum tipo;
        // The value returned. At a rate of 100 it is false, though 25 of interest and 75 of
        // amortization, 100 over 1.3333, are still written to the record.
        bool calculado;
        int16_t dias;
        const char* juros;
        const char* amortizacao;
    } casos[] = {
        {"100", "3", -10, 0, false, Tp_EdicaoInclusao, true, 10, "0.99", "99.01"},
        {"100", "3", -10, 1, false, Tp_EdicaoInclusao, true, 10, "0.50", "99.50"},
        {"100", "3", -3, 1, false, Tp_EdicaoInclusao, true, 3, "0", "100"},
        {"100", "3", 10, 0, true, Tp_EdicaoInclusao, true, -10, "-0.99", "100.99"},
        {"100", "3", 10, 0, false, Tp_EdicaoInclusao, true, -10, "0", "100"},
        {"100", "3", 10, 0, false, Tp_EdicaoConsulta, true, -10, "-0.99", "100.99"},
        {"250", "2", -45, 0, false, Tp_EdicaoAlteracao, true, 45, "7.28", "242.72"},
        {"100", "0", -10, 0, false, Tp_EdicaoInclusao, true, 10, "0", "100"},
        {"100", "100", -10, 0, false, Tp_EdicaoInclusao, false, 10, "25", "75"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.valor << " a " << caso.taxa << " vencendo em " << caso.vencimento);
        VORecebimento& r = novo(dinheiro);
        r.Vl_Recebimento = dinheiroDe(caso.valor);
        r.Tx_MoraRec = dinheiroDe(caso.taxa);
        r.Dt_VencPro = hoje.addDays(caso.vencimento);
        r.Fl_LiberarXdiasJuros = caso.liberar;

        EXPECT_EQ(recebimento.CalculaValorAmortizado(caso.tipo, caso.creditar), caso.calculado);

        EXPECT_EQ(r.Qt_DiasAtraso, caso.dias);
        EXPECT_EQ(r.Vl_JurosRec, dinheiroDe(caso.juros));
        EXPECT_EQ(r.Vl_Amortizacao, dinheiroDe(caso.amortizacao));
    }
}

TEST_F(RecebimentoTest, AmortizacaoNaValidacaoDaConta)
{
    VORecebimento& r = novo(dinheiro);
    r.Tp_DocDebito = 10;
    r.Dt_Recebimento = ontem;
    EXPECT_TRUE(recebimento.Validar(Tp_EdicaoInclusao));
    EXPECT_EQ(r.Dt_VencPro, hoje);  // an empty due date is today
    // The receipt is dated 04/03 and the due date became 05/03, hence one day early; no rate was
    // set, so the whole 50.00 amortizes.
    EXPECT_EQ(r.Qt_DiasAtraso, -1);
    EXPECT_EQ(r.Vl_Amortizacao, dinheiroDe("50"));

    r.Tx_MoraRec = dinheiroDe("100");
    // From 01/02 to 04/03/2024 are 32 days, February having 29. A rate of 100 made
    // CalculaValorAmortizado return false above; here the failed calculation appears as a
    // validation item.
    r.Dt_VencPro = Data::civil(QDate(2024, 2, 1));
    teste::esperarValidacao(recebimento, "BORecebimento", Tp_EdicaoInclusao,
                            {QStringLiteral(") Erro na função de cálculo do valor amortizado")});
}

TEST_F(RecebimentoTest, IncluidoComNumeroEVinculoAoCupom)
{
    VORecebimento& r = novo(dinheiro);
    EXPECT_TRUE(recebimento.Incluir(false));
    const int32_t numero = r.No_Recebimento();
    EXPECT_GT(numero, 0);
    EXPECT_EQ(r.Dt_Lancamento, relogio.agora());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom WHERE No_Recebimento = %1 "
                                    "AND No_CupomFiscal = 4600")
                         .arg(numero)),
              1);

    // An import keeps its number and stores no link, but moves the sequence.
    const int32_t contadorAntes = contador(QStringLiteral("No_Recebimento")).paraLong();
    novo(dinheiro).setNo_Recebimento(500);
    EXPECT_TRUE(recebimento.Incluir(true));
    EXPECT_EQ(recebimento.ObVO().No_Recebimento(), 500);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento WHERE No_Recebimento = 500")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom WHERE No_Recebimento = 500")), 0);
    // The counter moves by one step and does not jump to the imported number.
    EXPECT_EQ(contador(QStringLiteral("No_Recebimento")).paraLong(), contadorAntes + 1);
}

// A link left behind under the number the sequencer hands out next: the
// row goes in under that number and its link is refused as a duplicate. The
// link is not tried again under a fresh number, which would name a receipt
// that is not there; the refusal reaches the caller, whose transaction
// takes the row back.
TEST_F(RecebimentoTest, VinculoRecusadoNaoMudaDeNumero)
{
    recebimento.Incluir(false);  // the receipt sequence's row exists
    // The counter holds the number to be handed out next, so the link inserted below collides with
    // the one the coming inclusion stores: same company, number, printer and coupon.
    const int32_t numero = contador(QStringLiteral("No_Recebimento")).paraLong();
    executar(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Recebimento, No_Impressora, "
                            "No_CupomFiscal, Dt_Emissao) VALUES (1, %1, 1, 4600, %2)")
                 .arg(numero)
                 .arg(DialetoSql::date(hoje)));
    const int recebimentosAntes = contar(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento"));
    const int vinculosAntes = contar(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom"));
    novo(dinheiro);
    {
        // Nothing commits this transaction, so leaving the block rolls it back. The counts have to
        // be read after the block, or the new receipt's row would still be seen.
        TransacaoAberta transacao(sistema.ObVO(), QStringLiteral("Caixa"));
        EXPECT_EQ(erroDe([&] { recebimento.Incluir(false); }).numero(), ErroNumero::ViolacaoIntegridade);
    }
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento")), recebimentosAntes);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom")), vinculosAntes);
    // The sequence goes back with the transaction, so the number of the refused receipt is the
    // next one again.
    EXPECT_EQ(contador(QStringLiteral("No_Recebimento")).paraLong(), numero);
}

TEST_F(RecebimentoTest, TipoRelacionadoSegueOCodigo)
{
    VORecebimento& r = novo(cheque);
    EXPECT_EQ(recebimento.ObBOTipoRecebimento().ObVO().Nm_TipoRecebimento, QStringLiteral("CHEQUE"));
    r.setCd_TipoRecebimento(dinheiro);
    EXPECT_EQ(recebimento.ObBOTipoRecebimento().ObVO().Nm_TipoRecebimento, QStringLiteral("DINHEIRO"));
    r.setCd_TipoRecebimento(99);
    const VOTipoRecebimento& semTipo = recebimento.ObBOTipoRecebimento().ObVO();
    // A code without a type leaves an empty record and raises nothing here, whereas Validar with
    // code 99 ends in an error.
    EXPECT_EQ(semTipo.Cd_TipoRecebimento, 0);
    EXPECT_TRUE(semTipo.Nm_TipoRecebimento.isEmpty());
}

}  // namespace

namespace {

TEST_F(RecebimentoTest, AvisoDeEmitenteSemCadastro)
{
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (70, 'ANA', '111.444.777-35')"));
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (71, '', '11.111.111/1111-80')"));
    const QString semCadastro = QStringLiteral("01) Pessoa não cadastrada como cliente");
    // A document with no digit but zero counts as not given and brings no notice. Otherwise a
    // person with that document and a non-empty name must exist: 111.444.777-35 belongs to ANA,
    // 529.982.247-25 is not among the people inserted, and person 71 has a blank name.
    const struct {
        const char* documento;
        QString aviso;
    } casos[] = {
        {"", {}},
        {"0", {}},
        {"--0--", {}},
        {"111.444.777-35", {}},
        {"529.982.247-25", semCadastro},
        {"11.111.111/1111-80", semCadastro},  // registered without a name
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.documento);
        novo(dinheiro).Cd_CgcCpf0 = QLatin1String(caso.documento);
        EXPECT_EQ(recebimento.Avisos(), caso.aviso);
    }
}

}  // namespace

namespace {

// The cash-movement import saves a point of sale's receipts as they come,
// past the type's rules; a number already taken here moves on.
TEST_F(RecebimentoTest, ImportacaoSalvaComONumeroTrazido)
{
    recebimento.Incluir(false);  // the receipt sequence's row exists at a station
    VORecebimento& r = novo(exigente);
    r.setNo_Recebimento(600);
    r.Dt_Lancamento = relogio.agora();  // the import copies the posting moment too
    recebimento.Salvar(true);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento WHERE No_Recebimento = 600")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM RecebimentoCupom WHERE No_Recebimento = 600")), 0);

    novo(exigente).setNo_Recebimento(600);
    EXPECT_TRUE(recebimento.Incluir(true));
    // Number 600 exists by now, so the second import is stored under another; with the receipt
    // made first that makes three rows.
    EXPECT_NE(recebimento.ObVO().No_Recebimento(), 600);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) AS v FROM Recebimento")), 3);
}

}  // namespace

namespace {

// The card clients' validation asks for the request's identification even
// to read, so the lookup by the receipt's number alone never reads the row:
// the refresh leaves the record reset and raises nothing.
TEST_F(RecebimentoTest, TransacaoDeCartaoPeloNumeroNaoChegaALinha)
{
    // The rows carry the receipt's number, 57, as No_Transacao, so they would match by number;
    // No_Identificacao, 9001, is the part such a lookup does not supply.
    for (const char* tabela : {"TEF", "TecBan"})
        executar(QStringLiteral("INSERT INTO %1 (Cd_PessoaUsuaria, No_Identificacao, No_Transacao, Nm_Rede, "
                                "Ds_TipoOperacao) VALUES (1, 9001, '57', 'REDE', 'CRT')")
                     .arg(QLatin1String(tabela)));
    novo(dinheiro).setNo_Recebimento(57);
    // These leftovers make the reset visible: the next call of each getter must wipe them.
    recebimento.ObBOTEF().ObVO().Nm_Rede = QStringLiteral("ANTERIOR");
    recebimento.ObBOTecBan().ObVO().No_Transacao = QStringLiteral("X");

    const VOTEF& tef = recebimento.ObBOTEF().ObVO();
    const VOTecBan& tecban = recebimento.ObBOTecBan().ObVO();

    EXPECT_EQ(tef.No_Transacao, QStringLiteral("0"));
    EXPECT_TRUE(tef.Nm_Rede.isEmpty());
    EXPECT_EQ(tecban.No_Transacao, QStringLiteral("0"));
}

// The sale screen hears the TEF client through the receipt, and through
// a client handed in later; the TecBan client's messages stay its own.
TEST_F(RecebimentoTest, MensagensDoClienteTEF)
{
    // Collects title, colon and message in the order heard; the timed signal adds its number at
    // the end, so APROVADO with 5 becomes TEF:APROVADO5.
    QStringList ouvidas;
    QObject::connect(&recebimento, &EventosDeRegistro::MostrarMensagem,
                     [&](const QString& m, const QString& t) { ouvidas << t + QLatin1Char(':') + m; });
    QObject::connect(&recebimento, &EventosDeRegistro::MostrarMensagemTTL,
                     [&](const QString& m, const QString& t, int16_t s) {
                         ouvidas << t + QLatin1Char(':') + m + QString::number(s);
                     });
    emit recebimento.ObBOTEF().MostrarMensagem(QStringLiteral("PASSE O CARTAO"), QStringLiteral("TEF"));
    emit recebimento.ObBOTEF().MostrarMensagemTTL(QStringLiteral("APROVADO"), QStringLiteral("TEF"), 5);
    emit recebimento.ObBOTecBan().MostrarMensagem(QStringLiteral("TECBAN"), QStringLiteral("TecBan"));

    // The test keeps its own shared pointers, so the first client is still alive and can emit
    // after the second has taken its place.
    auto primeiro = std::make_shared<BOTEF>(), outro = std::make_shared<BOTEF>();
    recebimento.setObBOTEF(primeiro);
    recebimento.setObBOTEF(outro);
    // Replacing the client must also drop the connection to the old one; otherwise ANTIGO would be
    // heard.
    emit primeiro->MostrarMensagem(QStringLiteral("ANTIGO"), QStringLiteral("TEF"));
    emit outro->MostrarMensagem(QStringLiteral("NOVO"), QStringLiteral("TEF"));

    EXPECT_EQ(ouvidas, QStringList({QStringLiteral("TEF:PASSE O CARTAO"), QStringLiteral("TEF:APROVADO5"),
                                    QStringLiteral("TEF:NOVO")}));
}

}  // namespace
