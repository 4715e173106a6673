#include "NotaEntradaNaTela.h"

#include "CaixaQueAnota.h"
#include "MaskEdBox.h"
#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"

#include <QRegularExpression>

namespace {

// Besides the invoices: bill type 3 "DUPLICATA", bank 237 "BRADESCO", and
// payable 900 of supplier 31 tied to no invoice.
class ContasDaNotaEntradaTest : public NotaEntradaNaTela {
protected:
    void SetUp() override
    {
        NotaEntradaNaTela::SetUp();
        if (IsSkipped())
            return;
        executar(QStringLiteral("DELETE FROM TipoContaAPagar"));
        executar(QStringLiteral("INSERT INTO TipoContaAPagar (Cd_TipoContaAPagar, Ds_ContaAPagar) VALUES (3, 'DUPLICATA')"));
        executar(QStringLiteral("INSERT INTO Banco (Cd_Banco, Nm_Banco) VALUES (237, 'BRADESCO')"));
        executar(QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, "
                                "Cd_TipoContaAPagar, Cd_FPag, No_Situacao, Dt_Vencimento, Vl_Debito, Vl_SaldoDebito, "
                                "Id_DocumentoFornecedor) VALUES (1, 900, 31, 3, 1, 1, %1, 80, 80, 'D900')")
                     .arg(DialetoSql::date(hoje.addDays(10))));
    }

    // A new invoice 555 of supplier 30 and the bills page forward.
    void novaNota() { novaNota555("30", Qt::Key_N, 1); }
    // Bill type, supplier's document and payment form (by position in its
    // list) typed by keys.
    void tipoEForma(int forma, const char* documento = "")
    {
        pressionar("cmdIncluirContaAPagar");
        ASSERT_EQ(foco(), QStringLiteral("Cd_TipoContaAPagar"));
        teclar(Qt::Key_Down);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Id_DocumentoFornecedor"));
        digitar(QLatin1String(documento));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Cd_FPag"));
        for (int i = 0; i < forma; ++i)
            teclar(Qt::Key_Down);
    }
    // Invoice 4567 searched for alteration, on its bills page.
    void notaNasContas()
    {
        abrirComTodos();
        buscar("mnuEdicaoAlterar", "4567");
        ASSERT_EQ(andamento(), 2);
        teclar(Qt::Key_N, Qt::AltModifier);
    }
    // The bill `numero` fetched by keys for the page's button `botao`.
    void contaPeloBotao(const char* botao, const QString& numero)
    {
        pressionar(botao);
        ASSERT_EQ(foco(), QStringLiteral("No_ContasAPagar"));
        digitar(numero);
        pressionar("cmdBuscaConta");
    }
    void emCampo(const char* campo, const QString& valor)
    {
        ASSERT_TRUE(irPara(QLatin1String(campo))) << campo;
        digitar(valor);
    }
    QString mascara(const char* nome) const { return tela->controle<MaskEdBox>(nome)->Text(); }
    QString linhaCom(const char* fator, const char* centavos) const
    {
        return QStringLiteral("237") + QString(30, QLatin1Char('1')) + QLatin1String(fator)
               + QStringLiteral("%1").arg(QString::fromLatin1(centavos).toInt(), 10, 10, QLatin1Char('0'));
    }
    QString digitosDaLinha() const { return mascara("No_CodigoBarras").remove(QRegularExpression(QStringLiteral("\\D"))); }
    // The bill's conclusion refused with that error alone: nothing of
    // invoice 555 stored, no payable but those stored before.
    void recusada(const QString& motivo, int contasAntes)
    {
        teste::CaixaQueAnota recusa;
        pressionar("cmdConcluirContaAPagar");
        ASSERT_EQ(recusa.textos.size(), qsizetype(1));
        EXPECT_TRUE(recusa.textos[0].contains(motivo, Qt::CaseInsensitive)) << recusa.textos[0].toStdString();
        EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Nota = 555")), 0);
        EXPECT_EQ(contar(QStringLiteral("ContaAPagar")), contasAntes);
    }
};

// Digit by digit: the bank from the third with its name, the due date from
// the 37th, the amount at the 47th.
TEST_F(ContasDaNotaEntradaTest, LinhaDigitadaDigitoADigito)
{
    abrirComTodos();
    novaNota();
    tipoEForma(2);
    ASSERT_TRUE(irPara(QStringLiteral("No_CodigoBarras")));
    const QString linha = linhaCom("1000", "150");
    for (int n = 1; n <= 47; ++n) {
        SCOPED_TRACE(n);
        digitar(linha.mid(n - 1, 1));
        EXPECT_EQ(texto("Cd_BancoContaAPagar"), n >= 3 ? QStringLiteral("237") : QStringLiteral("0"));
        EXPECT_EQ(texto("Nm_Banco"), n >= 3 ? QStringLiteral("BRADESCO") : QString());
        EXPECT_EQ(mascara("Dt_Vencimento"), n >= 37 ? QStringLiteral("22/02/2025") : QStringLiteral("  /  /    "));
        EXPECT_EQ(texto("Vl_Debito"), n == 47 ? QStringLiteral("1,50") : QStringLiteral("0"));
    }
    teste::fotografar(*tela, QStringLiteral("NotaEntrada-contas"));
}

// The factor read in the cycle nearest the invoice's issue date.
TEST_F(ContasDaNotaEntradaTest, FatorDeVencimento)
{
    const struct {
        const char* emissao;
        const char* fator;
        const char* vencimento;
    } casos[] = {{"01/01/2001", "1000", "03/07/2000"}, {"01/01/2001", "1001", "04/07/2000"},
                 {"01/01/2003", "2000", "30/03/2003"}, {"01/01/2025", "9999", "21/02/2025"},
                 {"17/12/2026", "1000", "22/02/2025"}, {"17/12/2026", "0000", "  /  /    "}};
    abrirComTodos();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fator);
        janela->menu("mnuEdicaoIncluir");
        ASSERT_TRUE(irPara(QStringLiteral("Dt_Emissao")));
        digitar(QLatin1String(c.emissao));
        ASSERT_EQ(data("Dt_Emissao").toString(QStringLiteral("dd/MM/yyyy")), QLatin1String(c.emissao));
        teclar(Qt::Key_N, Qt::AltModifier);
        tipoEForma(2);
        emCampo("No_CodigoBarras", linhaCom(c.fator, "150"));
        EXPECT_EQ(mascara("Dt_Vencimento"), QLatin1String(c.vencimento))
            << mascara("Dt_Vencimento").toStdString() << " " << data("Dt_Emissao").toString().toStdString();
        janela->menu("mnuEdicaoCancelar");
    }
}

// The first bill of a new invoice stores invoice, payable and link and
// leaves the page including; with "CARTEIRA" the line box stays disabled
// for the next bill; the bill's deletion takes link and payable.
TEST_F(ContasDaNotaEntradaTest, PrimeiraContaEExclusao)
{
    abrirComTodos();
    novaNota();
    tipoEForma(1, "DOC1");
    EXPECT_FALSE(tela->controle<QWidget>("No_CodigoBarras")->isEnabled());
    emCampo("Dt_Vencimento", QStringLiteral("20122026"));
    emCampo("Vl_Debito", QStringLiteral("150"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(texto("Vl_Debito"), QStringLiteral("150,00"));
    pressionar("cmdConcluirContaAPagar");
    EXPECT_TRUE(caixas.mostradas().empty());
    const int entrada = ler(QStringLiteral("SELECT No_Entrada AS v FROM NotaEntrada WHERE No_Nota = 555")).paraLong();
    ASSERT_GT(entrada, 0);
    EXPECT_EQ(andamento(), 2);
    const QString conta = QStringLiteral("Cd_Fornecedor = 30 AND Id_DocumentoFornecedor = 'DOC1' AND Cd_FPag = 1");
    ASSERT_EQ(contar(QStringLiteral("ContaAPagar"), conta), 1);
    const int numero = ler(QStringLiteral("SELECT No_ContasAPagar AS v FROM ContaAPagar WHERE ") + conta).paraLong();
    EXPECT_EQ(contar(QStringLiteral("ContaAPagarDeNotaEntrada"),
                     QStringLiteral("No_ContasAPagar = %1 AND No_Nota = 555 AND Cd_Fornecedor = 30 AND Cd_TipoNF = 1")
                         .arg(numero)),
              1);
    EXPECT_EQ(tela->controle<QLabel>("AndamentoContaAPagar")->text(), QStringLiteral("Em Inclusão"));
    EXPECT_EQ(lista("Cd_FPag").Text(), QStringLiteral("SELECIONE ->"));
    EXPECT_EQ(lista("Cd_TipoContaAPagar").Text(), QStringLiteral("DUPLICATA"));
    EXPECT_FALSE(tela->controle<QWidget>("No_CodigoBarras")->isEnabled());
    EXPECT_EQ(foco(), QStringLiteral("Cd_TipoContaAPagar"));
    const FlexGrid& grade = *tela->controle<FlexGrid>("GridContasAPagar");
    EXPECT_EQ(grade.TextMatrix(1, 2), QStringLiteral("DOC1"));
    EXPECT_EQ(grade.TextMatrix(1, 6), QStringLiteral("20/12/2026"));
    EXPECT_EQ(grade.TextMatrix(1, 8), QStringLiteral("150,00"));

    pressionar("cmdCancelarContaAPagar");
    pressionar("cmdExcluirContaAPagar");
    digitar(QString::number(numero));
    pressionar("cmdBuscaConta");
    EXPECT_EQ(texto("Id_DocumentoFornecedor"), QStringLiteral("DOC1"));
    pressionar("cmdConcluirContaAPagar");
    EXPECT_TRUE(caixas.mostradas().empty());
    EXPECT_EQ(contar(QStringLiteral("ContaAPagar"), conta), 0);
    EXPECT_EQ(contar(QStringLiteral("ContaAPagarDeNotaEntrada")), 0);
    EXPECT_EQ(grade.TextMatrix(1, 2), QString());
}

// Numbers past their fields' range refuse the conclusion whole: "300"
// days of protest on a new bill, a number past 32767 altered.
TEST_F(ContasDaNotaEntradaTest, ForaDoIntervalo)
{
    abrirComTodos();
    novaNota();
    tipoEForma(1, "DOC1");
    emCampo("Qt_DiasProtesto", QStringLiteral("300"));
    emCampo("Dt_Vencimento", QStringLiteral("20122026"));
    emCampo("Vl_Debito", QStringLiteral("10"));
    recusada(QStringLiteral("Estouro"), 1);
    pressionar("cmdCancelarContaAPagar");
    pressionar("cmdAlterarContaAPagar");
    ASSERT_EQ(foco(), QStringLiteral("No_ContasAPagar"));
    digitar(QStringLiteral("40000"));
    recusada(QStringLiteral("Estouro"), 1);
}

// A due date that does not exist refuses the bill by its field, not as a
// date never typed: nothing stored, the box keeping what was typed; the
// date typed again, the retry stores the bill with it.
TEST_F(ContasDaNotaEntradaTest, VencimentoQueNaoExisteRecusadoPeloCampo)
{
    abrirComTodos();
    novaNota();
    tipoEForma(1, "DOC1");
    emCampo("Dt_Vencimento", QStringLiteral("31022026"));
    emCampo("Vl_Debito", QStringLiteral("150"));
    recusada(QStringLiteral("O valor de Vencimento não é uma data válida."), 1);
    EXPECT_EQ(mascara("Dt_Vencimento"), QStringLiteral("31/02/2026"));
    EXPECT_EQ(texto("Vl_Debito"), QStringLiteral("150,00"));
    teste::fotografar(*tela, QStringLiteral("NotaEntradaVencimentoRecusado"));

    // Back by Shift+Tab: Enter would press the button holding the focus.
    for (int i = 0; i < 40 && foco() != QStringLiteral("Dt_Vencimento"); ++i)
        teclar(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(foco(), QStringLiteral("Dt_Vencimento"));
    teclar(Qt::Key_A, Qt::ControlModifier);
    digitar(QStringLiteral("28022026"));
    ASSERT_EQ(mascara("Dt_Vencimento"), QStringLiteral("28/02/2026"));
    pressionar("cmdConcluirContaAPagar");
    EXPECT_TRUE(caixas.mostradas().empty());
    const QString conta = QStringLiteral("Cd_Fornecedor = 30 AND Id_DocumentoFornecedor = 'DOC1'");
    ASSERT_EQ(contar(QStringLiteral("ContaAPagar"), conta), 1);
    EXPECT_EQ(ler(QStringLiteral("SELECT Dt_Vencimento AS v FROM ContaAPagar WHERE ") + conta).paraData(),
              Data::civil(QDate(2026, 2, 28)));
}

// A daily late amount or a fine past the money's range refuses the
// conclusion whole, as the other numbers past their range do.
TEST_F(ContasDaNotaEntradaTest, MoraForaDoIntervalo)
{
    abrirComTodos();
    for (const char* campo : {"Vl_MoraDiaria", "Vl_MoraMulta"}) {
        SCOPED_TRACE(campo);
        novaNota();
        tipoEForma(1, "DOC1");
        emCampo("Dt_Vencimento", QStringLiteral("20122026"));
        emCampo(campo, QStringLiteral("1000000000000000"));
        emCampo("Vl_Debito", QStringLiteral("10"));
        EXPECT_EQ(texto(campo), QStringLiteral("1.000.000.000.000.000,00"));
        recusada(QStringLiteral("Estouro"), 1);
        janela->menu("mnuEdicaoCancelar");
    }
}

// Without bill types the list has no entry to read: the bill is refused
// with that error, not stored with no type.
TEST_F(ContasDaNotaEntradaTest, SemTiposDeConta)
{
    executar(QStringLiteral("DELETE FROM ContaAPagar"));
    executar(QStringLiteral("DELETE FROM TipoContaAPagar"));
    abrirComTodos();
    novaNota();
    tipoEForma(1, "DOC1");
    EXPECT_EQ(lista("Cd_TipoContaAPagar").ListCount(), 0);
    emCampo("Dt_Vencimento", QStringLiteral("20122026"));
    emCampo("Vl_Debito", QStringLiteral("10"));
    recusada(QStringLiteral("Índice de matriz de propriedade inválido"), 0);
    EXPECT_EQ(tela->controle<QLabel>("AndamentoContaAPagar")->text(), QStringLiteral("Em Inclusão"));
}

// Altering or deleting, a fetched bill shows its typed line and its stored
// bank, due date and amount, and a change of the line changes no other
// field; an alteration keeps the line stored.
TEST_F(ContasDaNotaEntradaTest, LinhaDigitadaAoAlterarEExcluir)
{
    const QDateTime vencimento = hoje.addDays(10);
    const QByteArray fator = QByteArray::number(QDate(2025, 2, 22).daysTo(vencimento.date()) + 1000);
    const QString linha = linhaCom(fator.constData(), "8000");
    executar(QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, "
                            "Cd_TipoContaAPagar, Cd_FPag, No_Situacao, No_CodigoBarras, Cd_BancoContaAPagar, "
                            "Dt_Vencimento, Vl_Debito, Vl_SaldoDebito) VALUES (1, 901, 30, 3, 2, 1, '%1', 237, %2, 80, 80)")
                 .arg(linha, DialetoSql::date(vencimento)));
    ASSERT_NO_FATAL_FAILURE(notaNasContas());
    const QStringList guardados{QStringLiteral("237"), QStringLiteral("BRADESCO"),
                                vencimento.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("80,00")};
    const auto mostrados = [&] {
        return QStringList{texto("Cd_BancoContaAPagar"), texto("Nm_Banco"), mascara("Dt_Vencimento"), texto("Vl_Debito")};
    };
    const auto buscarConta = [&](const char* botao) {
        ASSERT_NO_FATAL_FAILURE(contaPeloBotao(botao, QStringLiteral("901")));
        EXPECT_EQ(digitosDaLinha(), linha);
        EXPECT_EQ(mostrados(), guardados);
    };
    for (const char* botao : {"cmdAlterarContaAPagar", "cmdExcluirContaAPagar"}) {
        SCOPED_TRACE(botao);
        buscarConta(botao);
        ASSERT_TRUE(irPara(QStringLiteral("No_CodigoBarras")));
        teclar(Qt::Key_Home);
        digitar(QStringLiteral("34199"));
        EXPECT_TRUE(digitosDaLinha().startsWith(QStringLiteral("34199"))) << digitosDaLinha().toStdString();
        EXPECT_EQ(mostrados(), guardados);
        pressionar("cmdCancelarContaAPagar");
    }
    buscarConta("cmdAlterarContaAPagar");
    emCampo("Id_DocumentoFornecedor", QStringLiteral("D901"));
    pressionar("cmdConcluirContaAPagar");
    EXPECT_TRUE(caixas.mostradas().empty());
    EXPECT_EQ(ler(QStringLiteral("SELECT Id_DocumentoFornecedor AS v FROM ContaAPagar WHERE No_ContasAPagar = 901"))
                  .paraString(),
              QStringLiteral("D901"));
    EXPECT_EQ(ler(QStringLiteral("SELECT No_CodigoBarras AS v FROM ContaAPagar WHERE No_ContasAPagar = 901")).paraString(),
              linha);
}

// Another supplier's bill fetched and altered here keeps its supplier, and
// the invoice keeps its own and its links.
TEST_F(ContasDaNotaEntradaTest, ContaDeOutroFornecedor)
{
    ASSERT_NO_FATAL_FAILURE(notaNasContas());
    ASSERT_NO_FATAL_FAILURE(contaPeloBotao("cmdAlterarContaAPagar", QStringLiteral("900")));
    EXPECT_EQ(texto("Id_DocumentoFornecedor"), QStringLiteral("D900"));
    EXPECT_EQ(texto("Cd_Fornecedor"), QStringLiteral("30"));
    emCampo("Id_DocumentoFornecedor", QStringLiteral("D900X"));
    pressionar("cmdConcluirContaAPagar");
    EXPECT_TRUE(caixas.mostradas().empty());
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Fornecedor AS v FROM NotaEntrada WHERE No_Entrada = 71")).paraLong(), 30);
    EXPECT_EQ(ler(QStringLiteral("SELECT Cd_Fornecedor AS v FROM ContaAPagar WHERE No_ContasAPagar = 900")).paraLong(),
              31);
    EXPECT_EQ(ler(QStringLiteral("SELECT Id_DocumentoFornecedor AS v FROM ContaAPagar WHERE No_ContasAPagar = 900"))
                  .paraString(),
              QStringLiteral("D900X"));
}

// Another office changes the late fee of a bill this one fetched to alter
// or to delete: the conclusion is refused with the framework's words and
// stores nothing of it (the other's fee and the document kept, the bill and
// its link there); fetched again, the alteration is stored beside the
// other's fee, the deletion takes bill and link.
TEST_F(ContasDaNotaEntradaTest, ContaAlteradaEmOutroComputadorRecusada)
{
    executar(QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, "
                            "Cd_TipoContaAPagar, Cd_FPag, No_Situacao, Dt_Vencimento, Vl_Debito, Vl_SaldoDebito, "
                            "Id_DocumentoFornecedor) VALUES (1, 902, 30, 3, 1, 1, %1, 60, 60, 'D902')")
                 .arg(DialetoSql::date(hoje.addDays(10))));
    executar(QStringLiteral("INSERT INTO ContaAPagarDeNotaEntrada (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, "
                            "Cd_TipoNF, No_Nota) VALUES (1, 902, 30, 1, 4567)"));
    const struct {
        const char* botao;
        const char* conta;
        const char* digitado;
        const char* recusada;
        const char* depois;
    } casos[] = {
        {"cmdAlterarContaAPagar", "900", "D900X", "D900|250|0", "D900X|250|0"},
        {"cmdExcluirContaAPagar", "902", "", "D902|250|1", ""},
    };
    ASSERT_NO_FATAL_FAILURE(notaNasContas());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        const auto buscarConta = [&] {
            ASSERT_NO_FATAL_FAILURE(contaPeloBotao(c.botao, QLatin1String(c.conta)));
            ASSERT_EQ(texto("Id_DocumentoFornecedor"), QStringLiteral("D") + QLatin1String(c.conta));
        };
        const auto guardada = [&] {
            return ler(QStringLiteral("SELECT C.Id_DocumentoFornecedor || '|' || CAST(C.Vl_MoraDiaria * 100 AS INTEGER) "
                                      "|| '|' || (SELECT COUNT(*) FROM ContaAPagarDeNotaEntrada L WHERE "
                                      "L.No_ContasAPagar = C.No_ContasAPagar) AS v FROM ContaAPagar C WHERE "
                                      "C.No_ContasAPagar = %1")
                           .arg(QLatin1String(c.conta)))
                .paraString()
                .toStdString();
        };
        ASSERT_NO_FATAL_FAILURE(buscarConta());
        executar(QStringLiteral("UPDATE ContaAPagar SET Vl_MoraDiaria = 2.5 WHERE No_ContasAPagar = %1")
                     .arg(QLatin1String(c.conta)));
        if (*c.digitado)
            emCampo("Id_DocumentoFornecedor", QLatin1String(c.digitado));
        {
            teste::CaixaQueAnota recusa;
            pressionar("cmdConcluirContaAPagar");
            ASSERT_EQ(recusa.textos.size(), qsizetype(1));
            EXPECT_EQ(recusa.textos[0].toStdString(),
                      "Este registro foi alterado em outro computador depois da consulta. Consulte-o novamente.");
        }
        EXPECT_EQ(guardada(), c.recusada);
        pressionar("cmdCancelarContaAPagar");
        ASSERT_NO_FATAL_FAILURE(buscarConta());
        EXPECT_EQ(texto("Vl_MoraDiaria"), QStringLiteral("2,50"));
        if (*c.digitado)
            emCampo("Id_DocumentoFornecedor", QLatin1String(c.digitado));
        pressionar("cmdConcluirContaAPagar");
        EXPECT_TRUE(caixas.mostradas().empty());
        EXPECT_EQ(guardada(), c.depois);
        pressionar("cmdCancelarContaAPagar");
    }
}

// A bill of invoice 4567 paid by another computer after this one found it,
// then deleted here: refused in the framework's words for a deletion
// another row forbids, the database's own text not shown, bill, link and
// payment kept; the retry is refused alike.
TEST_F(ContasDaNotaEntradaTest, ContaPagaEmOutroComputadorNaoSeExclui)
{
    executar(QStringLiteral("INSERT INTO ContaAPagar (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, "
                            "Cd_TipoContaAPagar, Cd_FPag, No_Situacao, Dt_Vencimento, Vl_Debito, Vl_SaldoDebito, "
                            "Id_DocumentoFornecedor) VALUES (1, 902, 30, 3, 1, 1, %1, 60, 60, 'D902')")
                 .arg(DialetoSql::date(hoje.addDays(10))));
    executar(QStringLiteral("INSERT INTO ContaAPagarDeNotaEntrada (Cd_PessoaUsuaria, No_ContasAPagar, Cd_Fornecedor, "
                            "Cd_TipoNF, No_Nota) VALUES (1, 902, 30, 1, 4567)"));
    ASSERT_NO_FATAL_FAILURE(notaNasContas());
    ASSERT_NO_FATAL_FAILURE(contaPeloBotao("cmdExcluirContaAPagar", QStringLiteral("902")));
    ASSERT_EQ(texto("Id_DocumentoFornecedor"), QStringLiteral("D902"));
    executar(QStringLiteral("INSERT INTO Pagamento (Cd_PessoaUsuaria, Cd_Pagamento, Vl_Principal, Vl_MoraOuMulta, "
                            "Vl_Pagamento, Dt_Pagamento, No_PagamentoPor, No_PagamentoDe) "
                            "VALUES (1, 1, 60, 0, 60, %1, 1, 1)")
                 .arg(DialetoSql::date(hoje)));
    executar(QStringLiteral("INSERT INTO PagamentoDeConta (Cd_Pagamento, Cd_PessoaUsuaria, No_ContasAPagar) "
                            "VALUES (1, 1, 902)"));
    const auto guardada = [&] {
        return QStringLiteral("%1|%2|%3")
            .arg(contar(QStringLiteral("ContaAPagar"), QStringLiteral("No_ContasAPagar = 902")))
            .arg(contar(QStringLiteral("ContaAPagarDeNotaEntrada"), QStringLiteral("No_ContasAPagar = 902")))
            .arg(contar(QStringLiteral("PagamentoDeConta"), QStringLiteral("No_ContasAPagar = 902")))
            .toStdString();
    };
    for (int tentativa = 1; tentativa <= 2; ++tentativa) {
        SCOPED_TRACE(tentativa);
        teste::CaixaQueAnota recusa;
        pressionar("cmdConcluirContaAPagar");
        ASSERT_EQ(recusa.textos.size(), qsizetype(1));
        EXPECT_EQ(recusa.textos[0].toStdString(),
                  "Erro de integridade referencial, chave utilizada em outra registro no banco de dados.");
        EXPECT_EQ(guardada(), "1|1|1");
        EXPECT_EQ(texto("Id_DocumentoFornecedor"), QStringLiteral("D902")) << "the bill still shown";
        EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Nota = 4567 AND Ic_Concluido = 0")), 0)
            << "the header's change rolled back with it";
    }
}

// A bill of a stored invoice killed after its payable, before its link:
// neither is left, nor the header's change of the same conclusion.
TEST_F(ContasDaNotaEntradaTest, ContaMortaNoMeio)
{
    const QString passo = QStringLiteral("conta da nota de entrada");
    if (teste::PassoMorto::ehOPasso(passo)) {
        teste::PassoEmOutroProcesso::apontarPeloAmbiente(sistema.ObVO());
        abrirComTodos();
        buscar("mnuEdicaoAlterar", "4567");
        ASSERT_TRUE(irPara(QStringLiteral("Vl_Seguro")));
        digitar(QStringLiteral("7"));
        teclar(Qt::Key_N, Qt::AltModifier);
        tipoEForma(1, "DOC1");
        emCampo("Dt_Vencimento", QStringLiteral("20122026"));
        emCampo("Vl_Debito", QStringLiteral("150"));
        pressionar("cmdConcluirContaAPagar");
        FAIL() << "the step went past its point";
    }
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passo, NotaEntrada::PontoContaGravada, teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(contar(QStringLiteral("ContaAPagar")), 1);
    EXPECT_EQ(contar(QStringLiteral("ContaAPagarDeNotaEntrada")), 0);
    EXPECT_EQ(ler(QStringLiteral("SELECT COALESCE(Vl_Seguro, 0) AS v FROM NotaEntrada WHERE No_Entrada = 71")).paraDouble(),
              0.0);
}

}  // namespace
