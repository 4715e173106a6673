/*
 * Drives the cheque consultation screen through its own widgets and checks the text left in the
 * fields, the record behind them and the message boxes scripted in caixas. A customer has to be
 * stored with cliente() before the number is typed, because setting a complete number runs the
 * lookup at once. An expected box is queued before the action that raises it, and pendentes() back
 * at zero shows that it came up. The tables of cases feed the parameterised suites and name their
 * tests. Later tests cover the strip's two lines, the signature, a failed read and a whole entry
 * typed key by key.
 */
#include "ConsultaNoBanco.h"

#include "DigitacaoNoFoco.h"

#include <QFile>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

namespace {

using Campos = ConsultaNoBanco;

// What a mask shows with no digit typed: the punctuation stays and a space holds each digit's
// place, 11 for the CPF and 14 for the CNPJ. An emptied number field is compared with these, since
// its text is not an empty string.
const QString cpfEmBranco = QStringLiteral("   .   .   -  ");
const QString cnpjEmBranco = QStringLiteral("  .   .   /    -  ");
// The two warnings for a refused key: this one where digits are wanted, the next for a character
// barred from ordinary text.
const Caixa soNumeros{QStringLiteral("Aqui so e permitido a digitacao de Números"), QStringLiteral("Atencao"), vbOKOnly,
                      vbExclamation};
const Caixa caractereProibido{QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"),
                              vbOKOnly, vbExclamation};

// Operation 0 and type 1 first move both lists away from the state the cleanup must produce, so
// the checks cannot pass on what abrir() left there.
TEST_F(Campos, LimpezaDeixaEmitenteFisicaEDataEmBranco)
{
    abrir();
    lista("Tp_Operacao").setListIndex(0);
    lista("Cd_Tipo1").setListIndex(1);
    tela->LimparCampos();

    EXPECT_EQ(lista("Tp_Operacao").Text(), QStringLiteral("CHEQUE DO EMITENTE"));
    EXPECT_EQ(lista("Cd_Tipo0").Text(), QStringLiteral("FÍSICA"));
    EXPECT_EQ(lista("Cd_Tipo1").Text(), QStringLiteral("FÍSICA"));
    EXPECT_EQ(mascara("Cd_CgcCpf0").Text(), cpfEmBranco);
    EXPECT_EQ(mascara("Cd_CgcCpf1").Text(), cpfEmBranco);
    EXPECT_EQ(mascara("Dt_Vencimento").Text(), QStringLiteral("  /  /  "));
    // Follows from the operation going back to the issuer's own cheque, which has no guarantor to
    // fill in.
    EXPECT_FALSE(botao("cmdDadosAvalista").isEnabled());
}

// What a choice of person type does to the number typed under each side.
struct TrocaDeTipo {
    // Becomes the last part of the test's name, so it has to be unique in its table and made of
    // letters and digits.
    const char* nome;
    const char* lista;
    // The number field on the same side as lista: suffix 0 is the issuer, suffix 1 the guarantor.
    const char* campo;
    int escolha;           // 0 FÍSICA, 1 JURÍDICA
    QString textoDepois;
};

class TiposDePessoa : public ConsultaNoBanco, public ::testing::WithParamInterface<TrocaDeTipo> {};

TEST_P(TiposDePessoa, MascaraDoTipoEscolhido)
{
    const TrocaDeTipo& t = GetParam();
    abrir();
    // Operation 0 is the one that brings the guarantor's side into use; under the issuer's own
    // cheque that side is hidden. The issuer's rows simply go through the same steps.
    lista("Tp_Operacao").setListIndex(0);
    mascara(t.campo).setText(QStringLiteral("12345678909"));
    // Stops here if the number did not go in, since a blank field after the choice would then
    // prove nothing.
    ASSERT_EQ(mascara(t.campo).Text(), QStringLiteral("123.456.789-09"));

    lista(t.lista).setListIndex(t.escolha);

    EXPECT_EQ(mascara(t.campo).Text(), t.textoDepois);
}

// The sides differ when the type already set is chosen again: the issuer keeps 123.456.789-09, the
// guarantor's field is blanked. Changing to JURÍDICA blanks both, because the eleven digits are
// not carried into the CNPJ's mask.
INSTANTIATE_TEST_SUITE_P(
    Casos, TiposDePessoa,
    ::testing::Values(TrocaDeTipo{"EmitenteMesmoTipoGuardaOCpf", "Cd_Tipo0", "Cd_CgcCpf0", 0, QStringLiteral("123.456.789-09")},
                      TrocaDeTipo{"EmitenteJuridicaPoeMascaraDeCnpj", "Cd_Tipo0", "Cd_CgcCpf0", 1, cnpjEmBranco},
                      TrocaDeTipo{"AvalistaMesmoTipoApagaOCpf", "Cd_Tipo1", "Cd_CgcCpf1", 0, cpfEmBranco},
                      TrocaDeTipo{"AvalistaJuridicaPoeMascaraDeCnpj", "Cd_Tipo1", "Cd_CgcCpf1", 1, cnpjEmBranco}),
    [](const auto& info) { return std::string(info.param.nome); });

// The second number differs from the first in its last check digit, 0 for 9. The refusal is
// silent: the name and the record's number are emptied, while code 10 stays on the screen.
TEST_F(Campos, CpfDoEmitenteAchaOClienteECpfInvalidoApagaSoONome)
{
    cliente(10, "JOAO DA SILVA", cpf);
    abrir();
    mascara("Cd_CgcCpf0").setText(QStringLiteral("12345678909"));
    EXPECT_EQ(texto("Nm_Pessoa0").Text(), QStringLiteral("JOAO DA SILVA"));
    EXPECT_EQ(texto("Cd_Cliente0").Text(), QStringLiteral("10"));

    mascara("Cd_CgcCpf0").setText(QStringLiteral("12345678900"));

    EXPECT_EQ(texto("Nm_Pessoa0").Text(), QString());
    EXPECT_EQ(texto("Cd_Cliente0").Text(), QStringLiteral("10"));
    EXPECT_EQ(registro().Cd_CgcCpf0(), QString());
    EXPECT_TRUE(caixas.mostradas().empty());
}

// The first number has correct check digits but belongs to no stored customer, so the code becomes
// 0 with no box. On the guarantor's side an invalid number also resets the code, from 20 to 0,
// where the issuer's side would have kept it.
TEST_F(Campos, CpfDesconhecidoDaCodigoZeroEAvalistaInvalidoTambem)
{
    abrir();
    lista("Tp_Operacao").setListIndex(0);
    mascara("Cd_CgcCpf0").setText(QStringLiteral("11144477735"));
    EXPECT_EQ(texto("Cd_Cliente0").Text(), QStringLiteral("0"));
    EXPECT_EQ(texto("Nm_Pessoa0").Text(), QString());

    cliente(20, "MARIA", cpf);
    mascara("Cd_CgcCpf1").setText(QStringLiteral("12345678909"));
    ASSERT_EQ(texto("Cd_Cliente1").Text(), QStringLiteral("20"));
    mascara("Cd_CgcCpf1").setText(QStringLiteral("12345678900"));

    EXPECT_EQ(texto("Cd_Cliente1").Text(), QStringLiteral("0"));
    EXPECT_EQ(texto("Nm_Pessoa1").Text(), QString());
    EXPECT_TRUE(caixas.mostradas().empty());
}

TEST_F(Campos, CpfInvalidoDoAvalistaParaACopiaENadaEGuardado)
{
    abrir();
    tela->setValorCmc7(cmc7);
    tela->ObterDadosDoCmc7();
    texto("Vl_Cheque").setText(QStringLiteral("250"));
    lista("Tp_Operacao").setListIndex(0);
    // Typed as the record sees it: a refusal empties its copy of the number.
    mascara("Cd_CgcCpf1").setText(QStringLiteral("12345678900"));
    // The 250 typed above may already be in the record, so it is zeroed here. If the save went on
    // past the guarantor's refused number, the amount would come back and the check below would
    // see it.
    registro().Vl_Cheque = Currency();
    caixas.esperar(erro(QStringLiteral("CPF ou CNPJ inválido")), vbOK);

    EXPECT_FALSE(tela->PersistirDados());

    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(registro().Vl_Cheque, Currency()) << "the cheque's fields come after the guarantor's";
    EXPECT_EQ(consultasGuardadas(), 0);
}

// The phone boxes: which keys pass, and what leaving and entering do.
struct Tecla {
    const char* nome;
    char tecla;
    // False means two things at once: the field stays empty and the digits-only warning comes up.
    bool passa;
};

class TeclasDoTelefone : public ConsultaNoBanco, public ::testing::WithParamInterface<Tecla> {};

TEST_P(TeclasDoTelefone, SoAlgarismosVirgulaEInterrogacao)
{
    const Tecla& t = GetParam();
    abrir();
    for (const char* campo : {"No_DDD0", "No_Telefone0", "No_DDD1", "No_Telefone1"}) {
        MaskEdBox& fone = mascara(campo);
        // Fields ending in 0 are on page 1 and those ending in 1 on page 2. A field on a hidden
        // page cannot receive the focus, so its page is brought forward first.
        tela->findChild<QTabWidget*>(QStringLiteral("SSTabPassos"))
            ->setCurrentIndex(QByteArray(campo).endsWith('0') ? 1 : 2);
        fone.setFocus();
        // Emptied after the focus is in, so the key pressed next is the field's whole content.
        fone.setText({});
        // One box is queued per refused key, four in a refusing row. A box that failed to appear
        // would remain queued and show in the count after the loop.
        if (!t.passa)
            caixas.esperar(soNumeros, vbOK);
        QTest::keyClick(&fone, t.tecla);
        EXPECT_EQ(fone.Text(), t.passa ? QString(QLatin1Char(t.tecla)) : QString()) << campo;
    }
    EXPECT_EQ(caixas.pendentes(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Casos, TeclasDoTelefone,
                         ::testing::Values(Tecla{"Algarismo", '7', true}, Tecla{"Virgula", ',', true},
                                           Tecla{"Interrogacao", '?', true}, Tecla{"Hifen", '-', false},
                                           Tecla{"Letra", 'a', false}, Tecla{"Ponto", '.', false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The text in the box when the focus leaves, and the text it is turned into.
struct SaidaDoTelefone {
    const char* nome;
    const char* texto;
    const char* depois;
};

class FoneAoSair : public ConsultaNoBanco, public ::testing::WithParamInterface<SaidaDoTelefone> {};

TEST_P(FoneAoSair, SempreUmNumero)
{
    const SaidaDoTelefone& s = GetParam();
    abrir();
    tela->findChild<QTabWidget*>(QStringLiteral("SSTabPassos"))->setCurrentIndex(1);
    // The focus has to be in the box before it moves on, because the correction to a number
    // happens on leaving and not when the text is set.
    mascara("No_DDD0").setFocus();
    mascara("No_DDD0").setText(QString::fromLatin1(s.texto));
    mascara("No_Telefone0").setFocus();

    EXPECT_EQ(mascara("No_DDD0").Text(), QString::fromLatin1(s.depois));
}

// "1?" becomes "0" and not "1": a text that is not a number as a whole is replaced, with no digit
// rescued from it. The question mark passes as a key, so this is where it is dealt with.
INSTANTIATE_TEST_SUITE_P(Casos, FoneAoSair,
                         ::testing::Values(SaidaDoTelefone{"Vazio", "", "0"}, SaidaDoTelefone{"ComInterrogacao", "1?", "0"},
                                           SaidaDoTelefone{"Numero", "11", "11"}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The reverse of leaving the box: a "0" is removed on entry, so typing starts from nothing. The
// text is set before the focus arrives because entering is what empties it.
TEST_F(Campos, FoneComZeroEsvaziaAoEntrar)
{
    abrir();
    tela->findChild<QTabWidget*>(QStringLiteral("SSTabPassos"))->setCurrentIndex(1);
    mascara("No_Telefone0").setText(QStringLiteral("0"));
    mascara("No_Telefone0").setFocus();
    EXPECT_EQ(mascara("No_Telefone0").Text(), QString());
}

// Keys the whole screen filters before the field sees them.
struct TeclaDaTela {
    const char* nome;
    const char* campo;
    char tecla;
    // What the field displays after the key, with the mask's own punctuation included.
    const char* fica;
    // Both false covers a key that is converted as well as one dropped in silence; fica tells the
    // two apart.
    bool avisoNumeros, avisoCaractere;
};

class TeclasDaTela : public ConsultaNoBanco, public ::testing::WithParamInterface<TeclaDaTela> {};

TEST_P(TeclasDaTela, FiltroPeloNomeDoCampo)
{
    const TeclaDaTela& t = GetParam();
    abrir();
    // Taken as QLineEdit because the rows mix plain and masked boxes, and displayText() reads
    // both.
    QLineEdit& campo = *tela->controle<QLineEdit>(t.campo);
    campo.setFocus();
    if (t.avisoNumeros)
        caixas.esperar(soNumeros, vbOK);
    if (t.avisoCaractere)
        caixas.esperar(caractereProibido, vbOK);
    QTest::keyClick(&campo, t.tecla);
    EXPECT_EQ(campo.displayText(), QString::fromUtf8(t.fica));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// The point typed in the value is turned into the decimal comma, while the bar in the date is
// dropped without a box, since the mask already holds the bars.
INSTANTIATE_TEST_SUITE_P(
    Casos, TeclasDaTela,
    ::testing::Values(TeclaDaTela{"PontoNoValorViraVirgula", "Vl_Cheque", '.', ",", false, false},
                      TeclaDaTela{"LetraNoValorRecusada", "Vl_Cheque", 'x', "", true, false},
                      TeclaDaTela{"BarraNaDataIgnorada", "Dt_Vencimento", '/', "  /  /  ", false, false},
                      TeclaDaTela{"PercentualRecusado", "Nm_ResConsulta0", '%', "", false, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// Escape goes back one field in the entry order: Enter leads from Dt_Vencimento to Vl_Cheque, as
// ChequeEEmitenteDigitados shows, and Escape returns there.
TEST_F(Campos, EscVoltaOFocoENaoFechaATela)
{
    abrir();
    texto("Vl_Cheque").setFocus();
    QTest::keyClick(&texto("Vl_Cheque"), Qt::Key_Escape);
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(tela->focusWidget()->objectName(), QStringLiteral("Dt_Vencimento"));
}

// The CMC7 line's digits, whole or short, split into the cheque's fields.
struct Linha {
    const char* nome;
    // The bare digits, without the separators the screen puts in; a whole line has 30.
    QString digitos;
    const char* banco;
    const char* agencia;
    const char* numero;
    const char* conta;
    bool digitosDeControleErrados = false;
};

class LinhasCmc7 : public ConsultaNoBanco, public ::testing::WithParamInterface<Linha> {};

TEST_P(LinhasCmc7, DigitosNosCamposDoCheque)
{
    const Linha& l = GetParam();
    abrir();
    // Leaves an earlier result on the screen. It has to be gone after the reading in every row,
    // even when the line is too short to split.
    texto("Nm_ResConsulta0").setText(QStringLiteral("ANTIGO"));
    // Split all the same; the lookup of its stored consultation refuses it.
    if (l.digitosDeControleErrados)
        caixas.esperar(erro(QStringLiteral("Erro:\r01) O cmc7 informado é invalido.")), vbOK);
    tela->setValorCmc7(l.digitos);
    tela->ObterDadosDoCmc7();

    EXPECT_EQ(texto("Cd_Banco").Text(), QLatin1String(l.banco));
    EXPECT_EQ(texto("Cd_Agencia").Text(), QLatin1String(l.agencia));
    EXPECT_EQ(texto("Nm_IdDocumento").Text(), QLatin1String(l.numero));
    EXPECT_EQ(texto("Cd_Conta").Text(), QLatin1String(l.conta));
    EXPECT_EQ(texto("Nm_ResConsulta0").Text(), QString());
}

// In the first row, counting from 0, digits 0 to 2 give bank 001, 3 to 6 agency 0234, 11 to 16
// cheque 004567 and 19 to 28 account 0012345678. "Curta" is the same line without its last digit:
// 29 digits fill no field at all, rather than the ones they would reach.
INSTANTIATE_TEST_SUITE_P(
    Casos, LinhasCmc7,
    ::testing::Values(Linha{"Inteira", QStringLiteral("001023460180045675300123456782"), "001", "0234", "004567", "0012345678"},
                      Linha{"OutroBanco", QStringLiteral("237012340000000123000000987651"), "237", "0123", "000012", "0000098765", true},
                      Linha{"Curta", QStringLiteral("00102346018004567530012345678"), "", "", "", ""},
                      Linha{"Vazia", QString(), "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Campos, LinhaInteiraGuardaSoOsDigitosNoRegistro)
{
    abrir();
    tela->setValorCmc7(cmc7);
    // The screen shows the 30 digits in groups of 8, 10 and 12 with a closing asterisk, while the
    // record must receive the digits alone.
    EXPECT_EQ(mascara("Cd_Cmc7").Text(), QStringLiteral("00102346-0180045675-300123456782*"));
    tela->ObterDadosDoCmc7();

    EXPECT_EQ(registro().Cd_Cmc7(), cmc7);
    EXPECT_EQ(registro().Cd_Banco, 1);
    // Bank and agency are numbers in the record, so 0234 becomes 234; the cheque's number and the
    // account are text and keep their leading zeros.
    EXPECT_EQ(registro().Cd_Agencia, 234);
    EXPECT_EQ(registro().Nm_IdDocumento(), QStringLiteral("004567"));
    EXPECT_EQ(registro().Cd_Conta, QStringLiteral("0012345678"));
}

// Twelve digits are not a whole line, so the reading leaves the record with the number taken from
// the earlier one.
TEST_F(Campos, LinhaCurtaNaoMudaOCmc7DoRegistro)
{
    abrir();
    tela->setValorCmc7(cmc7);
    tela->ObterDadosDoCmc7();
    tela->setValorCmc7(cmc7.left(12));
    tela->ObterDadosDoCmc7();
    EXPECT_EQ(registro().Cd_Cmc7(), cmc7);
}

// The strip follows the page in front. On the cheque's page it shows number and value, with 1234,5
// written as 1.234,50; on the issuer's page it shows the general message until a name is found,
// then the name and the same value.
TEST_F(Campos, FaixaDoChequeDoEmitenteEDasPessoas)
{
    abrir();
    tela->findChild<QTabWidget*>(QStringLiteral("SSTabPassos"))->setCurrentIndex(0);
    texto("Nm_IdDocumento").setText(QStringLiteral("215836"));
    texto("Vl_Cheque").setText(QStringLiteral("1234,5"));
    EXPECT_EQ(linha(0), QStringLiteral("CHEQUE DO EMITENTE - Nº 215836"));
    EXPECT_EQ(linha(1), QStringLiteral("VALOR: 1.234,50"));

    tela->findChild<QTabWidget*>(QStringLiteral("SSTabPassos"))->setCurrentIndex(1);
    EXPECT_EQ(linha(0), mensagemZav);
    EXPECT_EQ(linha(1), QString());

    cliente(10, "JOAO DA SILVA", cpf);
    mascara("Cd_CgcCpf0").setText(QStringLiteral("12345678909"));
    EXPECT_EQ(linha(0), QStringLiteral("EMITENTE: JOAO DA SILVA"));
    EXPECT_EQ(linha(1), QStringLiteral("VALOR: 1.234,50"));
}

TEST_F(Campos, OperacaoDoEmitenteEscondeOAvalistaEApagaSeuCnpj)
{
    abrir();
    lista("Tp_Operacao").setListIndex(0);
    // The type is chosen before the number because the fourteen digits need the CNPJ's mask.
    lista("Cd_Tipo1").setListIndex(1);
    mascara("Cd_CgcCpf1").setText(QStringLiteral("11222333000181"));
    EXPECT_TRUE(botao("cmdDadosAvalista").isEnabled());

    lista("Tp_Operacao").setListIndex(1);

    // The number goes but the mask stays: the blank compared here is the CNPJ's, as the type
    // chosen is not reset.
    EXPECT_EQ(mascara("Cd_CgcCpf1").Text(), cnpjEmBranco);
    EXPECT_FALSE(texto("Nm_ResConsulta1").isVisibleTo(tela.get()));
    EXPECT_FALSE(botao("cmdDadosAvalista").isEnabled());
    EXPECT_EQ(registro().Tp_Operacao, Tp_OperacaoChequeEmitente);
}

TEST_F(Campos, DataQueNaoEDataDeixaOVencimento)
{
    abrir();
    mascara("Dt_Vencimento").setText(QStringLiteral("10/04/24"));
    EXPECT_EQ(registro().Dt_Vencimento, Data::civil(QDate(2024, 4, 10)));
    // Fits the mask but February has no 31st day, so the record keeps 10 April 2024 from the
    // earlier text.
    mascara("Dt_Vencimento").setText(QStringLiteral("31/02/24"));
    EXPECT_EQ(registro().Dt_Vencimento, Data::civil(QDate(2024, 4, 10)));
}

// The signature is rich text: its words shown, bold where it is bold, and
// none of its control words.
TEST_F(Campos, AssinaturaDoClienteMostradaOuEscondida)
{
    cliente(10, "JOAO DA SILVA", cpf);
    // The file is named after the customer's code, 10 here, and has to exist before the CPF is
    // typed, since the lookup brings the signature with it.
    QFile arquivo(Vexo::ObBOSistema().ObVO().Ds_PathArquivos + QStringLiteral("/Assinaturas/10.rtf"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // \'e3 is the escape for "ã" and the inner braces limit the bold to "Silva". The font's name
    // is in the text too and must not reach the screen.
    arquivo.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Jo\\'e3o {\\b Silva}\\par}");
    arquivo.close();
    abrir();
    mascara("Cd_CgcCpf0").setText(QStringLiteral("12345678909"));
    auto* assinatura = tela->findChild<QTextEdit*>(QStringLiteral("Im_Assinatura0"));
    EXPECT_TRUE(assinatura->isVisibleTo(tela.get()));
    EXPECT_EQ(assinatura->toPlainText().trimmed(), QStringLiteral("João Silva"));
    QTextCursor negrito(assinatura->document());
    // A QTextCursor reports the format of the character before it, so the position just after
    // "João S" asks about the "S", the first bold letter.
    negrito.setPosition(int(QStringLiteral("João S").size()));
    EXPECT_EQ(negrito.charFormat().fontWeight(), QFont::Bold);

    // Code 0 stands for no customer, so the signature is hidden again.
    texto("Cd_Cliente0").setText(QStringLiteral("0"));
    EXPECT_FALSE(assinatura->isVisibleTo(tela.get()));
}

}  // namespace

namespace {

// Each refresh lets events run, and here every run of them changes the
// amount again, asking for another refresh: the guard keeps it bounded.
TEST_F(Campos, FaixaPedidaDeNovoDuranteAAtualizacaoTerminaComOUltimoValor)
{
    abrir();
    tela->findChild<QTabWidget*>(QStringLiteral("SSTabPassos"))->setCurrentIndex(0);
    int cedidas = 0;
    relogio.aoCeder = [&] {
        // The callback stops changing the amount at 1000, so a refresh without a bound ends in a
        // failed check instead of a test that hangs.
        if (++cedidas < 1000)
            texto("Vl_Cheque").setText(QString::number(cedidas));
    };
    texto("Vl_Cheque").setText(QStringLiteral("0"));
    // Removed before cedidas goes out of scope, as the callback holds a reference to it.
    relogio.aoCeder = {};

    EXPECT_LT(cedidas, 1000);
    // Being bounded is not enough: the strip must show the last amount set. If the box ended with
    // 7, the line would read "VALOR: 7,00".
    EXPECT_EQ(linha(1), QStringLiteral("VALOR: %1,00").arg(texto("Vl_Cheque").Text()));
}

// abrir() is left out on purpose of the case, so the read has no business object to use. However
// often it tries, the user sees one box and the log gains one record.
TEST_F(Campos, LeituraSemObjetoDeNegocioDesisteDepoisDeTresVezes)
{
    caixas.esperar(erro(QStringLiteral("Variável de objeto ou variável do bloco With não definida")), vbOK);
    EXPECT_FALSE(tela->BuscarDados());
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(registrosNoLog(), 1);
}

}  // namespace

namespace {

using teste::DigitacaoNoFoco;

// The cheque and its issuer typed as the cashier types them, each key into
// the field with the focus: the date and the value, Enter on the step's
// ">" and on "Dados &emitente", then the issuer's CPF digit by digit,
// whose last digit brings the customer and the signature.
TEST_F(Campos, ChequeEEmitenteDigitados)
{
    cliente(10, "JOAO DA SILVA", cpf);
    QFile arquivo(Vexo::ObBOSistema().ObVO().Ds_PathArquivos + QStringLiteral("/Assinaturas/10.rtf"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("{\\rtf1 JOAO}");
    arquivo.close();
    abrir();
    mascara("Dt_Vencimento").setFocus(Qt::TabFocusReason);
    // In a row, foco is where the focus must be after the keys, and campo is the field whose text
    // is checked, often a different one.
    const struct {
        QString digitado;
        const char* foco;
        const char* campo;
        const char* mostrado;
    } passos[] = {
        {QStringLiteral("100424"), "Dt_Vencimento", "Dt_Vencimento", "10/04/24"},
        {QStringLiteral("\r"), "Vl_Cheque", "Dt_Vencimento", "10/04/24"},
        {QStringLiteral("150.5"), "Vl_Cheque", "Vl_Cheque", "150,5"},
        {QStringLiteral("\r"), "cmdConcluir(0)", "Vl_Cheque", "150,5"},
        {QStringLiteral("\r"), "cmdDadosEmitente", "Vl_Cheque", "150,5"},
        {QStringLiteral("\r"), "Cd_Tipo0", "Vl_Cheque", "150,5"},
        {QStringLiteral("\r"), "Cd_CgcCpf0", "Nm_Pessoa0", ""},
        {QStringLiteral("1234567890"), "Cd_CgcCpf0", "Nm_Pessoa0", ""},
        {QStringLiteral("9"), "Cd_CgcCpf0", "Nm_Pessoa0", "JOAO DA SILVA"},
    };
    // The CPF is split into ten digits and a last one: after ten the name is still empty, and the
    // eleventh brings it. The value typed as 150.5 reads 150,5.
    for (const auto& passo : passos) {
        SCOPED_TRACE(passo.digitado.toStdString());
        if (passo.digitado == QLatin1String("\r"))
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        else
            DigitacaoNoFoco::digitar(passo.digitado);
        // Ends the test at the first wrong focus, because the keys of the following rows would go
        // into another field.
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(passo.foco));
        EXPECT_EQ(tela->controle<QLineEdit>(passo.campo)->text().toStdString(), passo.mostrado);
    }
    EXPECT_EQ(mascara("Cd_CgcCpf0").Text(), cpf);
    EXPECT_EQ(texto("Cd_Cliente0").Text(), QStringLiteral("10"));
    EXPECT_TRUE(tela->findChild<QTextEdit*>(QStringLiteral("Im_Assinatura0"))->isVisibleTo(tela.get()));
}

}  // namespace
