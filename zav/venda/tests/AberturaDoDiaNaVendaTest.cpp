#include "ComandosFiscaisNoBanco.h"

#include "../../../business/tests/DialogoGravado.h"
#include "ArquivosFiscaisECF.h"
#include "ErroLancado.h"

#include <optional>

namespace {

const QString encerrantes = QStringLiteral("CONTROLE DE ENCERRANTES");

class AberturaDoDiaNaVenda : public ComandosFiscaisNoBanco {
protected:
    // A day of sales on the printer, its coupons stored, closed by the
    // reduction Z at night.
    void diaReduzido(const QDate& dia)
    {
        telaEm(Data::civil(dia, QTime(21, 0)));
        diaDeVendas();
        cupomDoDia(dia.day(), dia);
        driver->ImprimirReducaoZ();
    }
    // The screen opening its first coupon at that moment.
    void abrirEm(const QDateTime& momento)
    {
        telaEm(momento);
        ecf.limparChamadas();
        comandos->AbrirDia();
    }
    // The fiscal-memory readings asked of the printer: their bounds and type.
    std::vector<QList<QByteArray>> leituras() const
    {
        std::vector<QList<QByteArray>> achadas;
        for (const SimuladorECF::Chamada& c : ecf.chamadas())
            if (c.funcao == QLatin1String("LeituraMemoriaFiscalDataMFD"))
                achadas.push_back(c.argumentos);
        return achadas;
    }
    // The cashier's reduction Z of the printer's day at that moment, its
    // question answered Yes.
    void fecharEm(const QDateTime& momento)
    {
        telaEm(momento);
        const QDateTime movimento = driver->Dt_Movimento();
        const QString pergunta =
            movimento == Data::semHora(momento)
                ? QStringLiteral("Tem certeza que deseja imprimir redução Z, esse procedimento fecha o movimento de "
                                 "hoje, ou seja, não será possível nenhum novo movimento.")
                : QStringLiteral("Tem certeza que deseja imprimir redução Z, esse procedimento fecha o movimento "
                                 "de:%1 , ou seja, não será possível novo movimento.")
                      .arg(movimento.date().toString(QStringLiteral("dd/MM/yyyy")));
        caixa.esperar({pergunta, QStringLiteral("Imprimir Redução Z"), vbYesNo, vbQuestion, vbDefaultButton2}, vbYes);
        comandos->FecharDia();
        ASSERT_EQ(caixa.pendentes(), 0u);
    }
    // A day of sales from its first coupon at 20:00, its coupon stored,
    // closed by the cashier at that hour of the next day.
    void diaFechadoNoDiaSeguinte(const QDate& dia, const QTime& hora)
    {
        telaEm(Data::civil(dia, QTime(20, 0)));
        comandos->AbrirDiaAposReducaoZ();
        diaDeVendas();
        cupomDoDia(dia.day(), dia);
        fecharEm(Data::civil(dia.addDays(1), hora));
    }
    // The screen's check before each coupon at that moment.
    bool cupomEm(const QDateTime& momento)
    {
        telaEm(momento);
        ecf.limparChamadas();
        return comandos->AbrirDiaAposReducaoZ();
    }
    // The program started again: a new screen's commands on the printer.
    void reiniciar()
    {
        comandos = std::make_unique<ComandosFiscais>(sistema, atividade, *driver, cupom, gravador);
        comandos->setNo_CheckOut(driver->No_CheckOut());
        // As the day's coupons left it.
        ecfDaTela.AtualizarValorGT(driver->Vl_GTotal());
        ASSERT_TRUE(comandos->ConfereSerieEGTdoECF());
    }
    int reducoesNaImpressora() const { return int(ecf.estado().memoriaFiscal.size()); }
    QString noCompartilhado(const QString& relativo) const { return compartilhada + QLatin1Char('/') + relativo; }
    QStringList arquivosDoMes() const
    {
        QStringList nomes;
        for (const char* pasta : {"Fiscal/ECF/MFD", "Fiscal/ECF/MF"})
            for (const QString& nome : QDir(noCompartilhado(QLatin1String(pasta))).entryList(QDir::Files))
                nomes << QLatin1String(pasta) + QLatin1Char('/') + nome;
        return nomes;
    }
    void limparArquivosDoMes()
    {
        for (const QString& nome : arquivosDoMes())
            QFile::remove(noCompartilhado(nome));
    }
};

// The first coupon after the reduction Z: the day opened on the printer,
// the reduction stored with its signed movement file, and the previous
// day's fuel report; no month reading inside the same month. A second
// opening on the same day of the printer's clock only reads that clock.
TEST_F(AberturaDoDiaNaVenda, PrimeiroCupomAposReducaoZAbreODiaUmaVez)
{
    const QDate ontem(2026, 12, 17);
    diaReduzido(ontem);
    ASSERT_FALSE(bobina().contains(encerrantes));
    DialogosGravados dialogos;
    abrirEm(Data::civil(ontem.addDays(1), QTime(8, 0)));
    EXPECT_EQ(dialogos.chamadas, (QStringList{QStringLiteral("Mensagem=Abrindo Dia"), QStringLiteral("Show"),
                                              QStringLiteral("Mensagem=Abrindo Mês"), QStringLiteral("Show"),
                                              QStringLiteral("Hide"), QStringLiteral("Hide")}));

    const QStringList funcoes = ecf.funcoesChamadas();
    EXPECT_TRUE(funcoes.contains(QStringLiteral("RelatorioTipo60Mestre"))) << "the printer's day opening";
    EXPECT_EQ(reducoesGravadas(), 1);
    EXPECT_TRUE(chave.confere(teste::conteudo(arquivoDoDia(ontem))));
    EXPECT_EQ(bobina().count(encerrantes), 1);
    EXPECT_TRUE(bobina().contains(QStringLiteral("PERÍODO: 17/12/26 À 17/12/26")));
    EXPECT_TRUE(leituras().empty());
    EXPECT_FALSE(funcoes.contains(QStringLiteral("LeituraX")));
    EXPECT_EQ(caixa.mostradas().size(), 0u);

    driver->ImprimirReducaoZ();
    dialogos.chamadas.clear();
    abrirEm(Data::civil(ontem.addDays(1), QTime(9, 0)));
    EXPECT_EQ(ecf.funcoesChamadas(), QStringList{QStringLiteral("DataHoraImpressora")});
    EXPECT_EQ(dialogos.chamadas,
              (QStringList{QStringLiteral("Mensagem=Abrindo Dia"), QStringLiteral("Show"), QStringLiteral("Hide")}));
    EXPECT_EQ(reducoesGravadas(), 1);
    EXPECT_EQ(bobina().count(encerrantes), 1);
}

// The days either side of 2029's end, the printer answering two-digit
// years: each reduction stored with its own movement day at the next day's
// opening, beside that day's type-60 master, so that its signed movement
// file holds the day's R02 line; nothing for the cashier to read.
TEST_F(AberturaDoDiaNaVenda, ReducoesDosDiasDaViradaDe2029Para2030)
{
    const struct {
        QDate dia;
        QDate seguinte;
    } dias[] = {{QDate(2029, 12, 31), QDate(2030, 1, 2)}, {QDate(2030, 1, 2), QDate(2030, 1, 3)}};
    for (const auto& d : dias) {
        SCOPED_TRACE(d.dia.toString(Qt::ISODate).toStdString());
        diaReduzido(d.dia);
        abrirEm(Data::civil(d.seguinte, QTime(8, 0)));
        const auto ultimo = [&](const char* tabela) {
            return ler(QStringLiteral("SELECT Dt_Movimento AS v FROM %1 ORDER BY Dt_Movimento DESC")
                           .arg(QLatin1String(tabela)))
                .paraData()
                .date()
                .toString(Qt::ISODate)
                .toStdString();
        };
        EXPECT_EQ(ultimo("ReducaoZ"), d.dia.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(ultimo("ECFRegistro60Mestre"), d.dia.toString(Qt::ISODate).toStdString());
        const QByteArray movimento = teste::conteudo(arquivoDoDia(d.dia));
        EXPECT_TRUE(chave.confere(movimento));
        EXPECT_TRUE(movimento.contains("\r\nR02")) << movimento.constData();
        EXPECT_EQ(caixa.mostradas().size(), 0u) << caixa.mostradas().front().texto.toStdString();
    }
}

// The opening report follows the activity: the fuel report for a fuel
// seller whose last reduction Z the cashier issued, none after one the
// printer issued on its own, and an X reading for any other activity.
TEST_F(AberturaDoDiaNaVenda, RelatorioDeAberturaPelaAtividade)
{
    struct Caso {
        bool vendeCombustiveis;
        bool reducaoAutomatica;
        int encerrantesImpressos;
        bool leituraX;
    };
    QDate dia(2026, 12, 18);
    for (const Caso& c : {Caso{true, false, 1, false}, Caso{true, true, 0, false}, Caso{false, false, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.vendeCombustiveis << c.reducaoAutomatica);
        atividade.ObVO().Ic_VendeCombustiveis = c.vendeCombustiveis;
        diaReduzido(dia);
        if (c.reducaoAutomatica) {
            QByteArray dados = ArquivosFiscaisECF::dadosUltimaReducao(ecf.estado());
            ecf.injetarResposta(QStringLiteral("DadosUltimaReducaoMFD"), "1" + dados.mid(dados.indexOf(',')));
        }
        const int antes = bobina().count(encerrantes);
        dia = dia.addDays(1);
        abrirEm(Data::civil(dia, QTime(8, 0)));
        EXPECT_EQ(ler(QStringLiteral("SELECT MAX(No_ModoEmissaoReducaoZ) AS v FROM ReducaoZ WHERE Dt_Movimento = "
                                     "'%1'")
                          .arg(dia.addDays(-1).toString(QStringLiteral("yyyy-MM-dd 00:00:00"))))
                      .paraLong(),
                  c.reducaoAutomatica ? 1 : 0);
        EXPECT_EQ(bobina().count(encerrantes) - antes, c.encerrantesImpressos);
        EXPECT_EQ(ecf.funcoesChamadas().contains(QStringLiteral("LeituraX")), c.leituraX);
    }
}

// A failure of the day process reaches the screen with the member added,
// and the steps after it do not run: no month opening, no report, and the
// next coupon tries the opening again.
TEST_F(AberturaDoDiaNaVenda, FalhaDoProcessoSobeEDeixaODiaPorAbrir)
{
    const QDate ontem(2026, 12, 17);
    diaReduzido(ontem);
    ecf.injetarCodigo(QStringLiteral("DadosUltimaReducaoMFD"), 0);
    const Erro e = teste::erroDe([&] { abrirEm(Data::civil(ontem.addDays(1), QTime(8, 0))); });
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BPAbrirDia.AbrirDia,  -> CupomFiscal.AbrirDia, ")))
        << e.fonte().toStdString();
    EXPECT_FALSE(bobina().contains(encerrantes));
    EXPECT_EQ(reducoesGravadas(), 0);

    abrirEm(Data::civil(ontem.addDays(1), QTime(8, 5)));
    EXPECT_EQ(reducoesGravadas(), 1);
    EXPECT_EQ(bobina().count(encerrantes), 1);
}

// At a month's first day the opening reads the fiscal memory from the first
// day of the last movement's month and, on a thermal printer, keeps the
// detail memory, its signed mirror and the fiscal memory in the shared
// folder.
TEST_F(AberturaDoDiaNaVenda, PrimeiroDiaDoMesFazAsLeiturasDoMes)
{
    modeloDaImpressora(ModeloECFBematechMP2000FITH);
    const QDate ultimo(2026, 12, 31);
    diaReduzido(ultimo);
    abrirEm(Data::civil(ultimo.addDays(1), QTime(8, 0)));

    ASSERT_EQ(leituras().size(), 1u);
    EXPECT_EQ(leituras()[0], (QList<QByteArray>{"01/12/26", "01/01/27", "c"}));
    const QString espelho = QStringLiteral("Fiscal/ECF/MFD/ECF001PERIODO01-12-26A01-01-27.txt");
    EXPECT_EQ(arquivosDoMes(), (QStringList{QStringLiteral("Fiscal/ECF/MFD/ECF001PERIODO01-12-26A01-01-27.mfd"),
                                            espelho, QStringLiteral("Fiscal/ECF/MF/ECF001EM01-01-27.mf")}));
    EXPECT_TRUE(chave.confere(teste::conteudo(noCompartilhado(espelho))));
    EXPECT_TRUE(bobina().contains(QStringLiteral("PERÍODO: 31/12/26 À 31/12/26")))
        << "the fuel report of the last day follows";
    EXPECT_EQ(caixa.mostradas().size(), 0u);
}

// The month opening by the last movement in the database, the day and the
// printer model.
TEST_F(AberturaDoDiaNaVenda, AberturaDoMesPorMovimentoEModelo)
{
    struct Caso {
        const char* nome;
        int modelo;
        std::optional<QDate> ultimo;
        QDate hoje;
        std::optional<QList<QByteArray>> leitura;
        QStringList arquivos;
    };
    // In the clock's order: the driver's pacing lets it only move on.
    const Caso casos[] = {
        {"sem cupons", ModeloECFBematechMP2000FITH, std::nullopt, QDate(2027, 1, 1), std::nullopt, {}},
        {"outro ano", ModeloECFBematechMP2000FITH, QDate(2026, 12, 31), QDate(2027, 1, 2),
         QList<QByteArray>{"01/12/26", "02/01/27", "c"},
         {QStringLiteral("Fiscal/ECF/MFD/ECF001PERIODO01-12-26A02-01-27.mfd"),
          QStringLiteral("Fiscal/ECF/MFD/ECF001PERIODO01-12-26A02-01-27.txt"),
          QStringLiteral("Fiscal/ECF/MF/ECF001EM02-01-27.mf")}},
        {"MP-20 FI II", ModeloECFBematechMP20FI2, QDate(2026, 12, 31), QDate(2027, 1, 3),
         QList<QByteArray>{"01/12/26", "03/01/27", "c"}, {}},
        {"MP-25 FI", ModeloECFBematechMp25Fi, QDate(2026, 12, 10), QDate(2027, 1, 4),
         QList<QByteArray>{"01/12/26", "04/01/27", "c"}, {}},
        {"novo dia do mes sem cupom dele", ModeloECFBematechMP3000FITH, QDate(2026, 12, 10), QDate(2027, 1, 5),
         QList<QByteArray>{"01/12/26", "05/01/27", "c"},
         {QStringLiteral("Fiscal/ECF/MFD/ECF001PERIODO01-12-26A05-01-27.mfd"),
          QStringLiteral("Fiscal/ECF/MFD/ECF001PERIODO01-12-26A05-01-27.txt"),
          QStringLiteral("Fiscal/ECF/MF/ECF001EM05-01-27.mf")}},
        {"mesmo mes", ModeloECFBematechMP2000FITH, QDate(2027, 1, 5), QDate(2027, 1, 20), std::nullopt, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        if (c.ultimo)
            cupomDoDia(1, *c.ultimo);
        modeloDaImpressora(c.modelo);
        limparArquivosDoMes();
        telaEm(Data::civil(c.hoje, QTime(8, 0)));
        ecf.limparChamadas();
        comandos->AbrirMes();
        std::vector<QList<QByteArray>> esperadas;
        if (c.leitura)
            esperadas.push_back(*c.leitura);
        EXPECT_EQ(leituras(), esperadas);
        EXPECT_EQ(arquivosDoMes(), c.arquivos);
    }
    EXPECT_EQ(caixa.mostradas().size(), 0u);
}

// A failed reading is reported under the sale's coupon and printer and the
// month's files are still made.
TEST_F(AberturaDoDiaNaVenda, FalhaDaLeituraERelatadaEOMesSegue)
{
    modeloDaImpressora(ModeloECFBematechMP2000FITH);
    cupomDoDia(1, QDate(2026, 12, 15));
    telaEm(Data::civil(QDate(2027, 1, 1), QTime(8, 0)));
    cupom.ObVO().No_CupomFiscal = 123;
    cupom.ObVO().No_Impressora = 2;
    ecf.injetarCodigo(QStringLiteral("LeituraMemoriaFiscalDataMFD"), -2);
    const Erro falha = teste::erroDe([&] {
        QString tipo = QStringLiteral("c");
        driver->ImprimirLeituraMemoriaFiscalPorData(Data::civil(QDate(2026, 12, 1)), Data::civil(QDate(2027, 1, 1)),
                                                    tipo);
    });
    ecf.injetarCodigo(QStringLiteral("LeituraMemoriaFiscalDataMFD"), -2);
    caixa.esperar({falha.descricao(), QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical}, vbOK);

    comandos->AbrirMes();

    EXPECT_TRUE(logDaVenda(QDate(2027, 1, 1))
                    .contains(QStringLiteral("Fonte..............:") + falha.fonte()
                              + QStringLiteral(", CupomFiscal.ImprimirLeituraMemoriaFiscalPorData(Cupom:123 ECF:2)")));
    EXPECT_EQ(arquivosDoMes().size(), 3);
}

// The downloads the month opening makes confirm in a box only when asked,
// naming the file written; the detail memory goes with the printer's user
// order as a number.
TEST_F(AberturaDoDiaNaVenda, DownloadsConfirmamQuandoPedido)
{
    const QDateTime inicio = Data::civil(QDate(2026, 12, 1));
    const QDateTime fim = Data::civil(QDate(2026, 12, 17));
    const QString mf = noCompartilhado(QStringLiteral("Fiscal/ECF/MF/memoria.mf"));
    const QString origem = noCompartilhado(QStringLiteral("Fiscal/ECF/MFD/fita.mfd"));
    const QString espelho = noCompartilhado(QStringLiteral("Fiscal/ECF/MFD/fita.txt"));
    for (const bool mostrar : {false, true}) {
        SCOPED_TRACE(mostrar);
        limparArquivosDoMes();
        if (mostrar) {
            for (const QString& arquivo : {mf, espelho})
                caixa.esperar({QStringLiteral("'Espelho MFD' gravado com sucesso em \r\n") + arquivo,
                               QStringLiteral("Concluído"), vbOKOnly, vbInformation},
                              vbOK);
        }
        ecf.limparChamadas();
        comandos->FazerDownloadMF(mf, false, mostrar);
        comandos->FazerDownloadEFormatarMFDPorData(inicio, fim, origem, espelho, true, mostrar);
        EXPECT_EQ(caixa.pendentes(), 0u);
        EXPECT_EQ(arquivosDoMes().size(), 3);
        EXPECT_TRUE(chave.confere(teste::conteudo(espelho)));
        QList<QByteArray> usuarios;
        for (const SimuladorECF::Chamada& c : ecf.chamadas())
            if (c.funcao == QLatin1String("DownloadMFD"))
                usuarios << c.argumentos.back();
        EXPECT_EQ(usuarios, QList<QByteArray>{"1"});
    }
    EXPECT_EQ(caixa.mostradas().size(), 2u);
}

// December closed at 03:00 on the 1st of January, its fuel report printed
// after the reduction and so opening January's day on the printer: the
// next coupon still opens the day, with December's fiscal-memory reading
// and its files made that day and the fuel report of the 31st; the program
// started again on the opened day opens nothing at its next coupon.
TEST_F(AberturaDoDiaNaVenda, DiaFechadoDepoisDasDuasAbreNoCupomSeguinte)
{
    modeloDaImpressora(ModeloECFBematechMP2000FITH);
    const QDate dezembro(2029, 12, 31);
    diaFechadoNoDiaSeguinte(dezembro, QTime(3, 0));
    ASSERT_EQ(driver->Dt_Movimento(), Data::civil(QDate(2030, 1, 1))) << "the report after the reduction";
    limparArquivosDoMes();
    const int relatorios = bobina().count(encerrantes);

    EXPECT_TRUE(cupomEm(Data::civil(QDate(2030, 1, 1), QTime(7, 0))));
    ASSERT_EQ(leituras().size(), 1u) << ecf.funcoesChamadas().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(leituras()[0], (QList<QByteArray>{"01/12/29", "01/01/30", "c"}));
    EXPECT_EQ(arquivosDoMes(), (QStringList{QStringLiteral("Fiscal/ECF/MFD/ECF001PERIODO01-12-29A01-01-30.mfd"),
                                            QStringLiteral("Fiscal/ECF/MFD/ECF001PERIODO01-12-29A01-01-30.txt"),
                                            QStringLiteral("Fiscal/ECF/MF/ECF001EM01-01-30.mf")}));
    EXPECT_EQ(bobina().count(encerrantes), relatorios + 1);
    EXPECT_TRUE(chave.confere(teste::conteudo(arquivoDoDia(dezembro))));

    reiniciar();
    EXPECT_FALSE(cupomEm(Data::civil(QDate(2030, 1, 1), QTime(7, 30))));
    EXPECT_TRUE(leituras().empty());
    EXPECT_FALSE(ecf.funcoesChamadas().contains(QStringLiteral("RelatorioGerencial")));
    EXPECT_EQ(bobina().count(encerrantes), relatorios + 1);
    EXPECT_EQ(caixa.mostradas().size(), 1u) << "the closing's question alone";
}

// Mid-month, a coupon the reduction Z of 03:00 found open on the printer
// leaves the database at the next coupon, as after a day closed at 21:00;
// each day opens once.
TEST_F(AberturaDoDiaNaVenda, CuponsNaoConcluidosSaemNoCupomSeguinte)
{
    const struct {
        QDate dia;
        QDateTime fechamento;
        QDateTime cupom;
    } casos[] = {{QDate(2026, 12, 20), Data::civil(QDate(2026, 12, 21), QTime(3, 0)),
                  Data::civil(QDate(2026, 12, 21), QTime(7, 0))},
                 {QDate(2026, 12, 21), Data::civil(QDate(2026, 12, 21), QTime(21, 0)),
                  Data::civil(QDate(2026, 12, 22), QTime(8, 0))}};
    int numero = 900;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fechamento.toString(Qt::ISODate).toStdString());
        telaEm(Data::civil(c.dia, QTime(20, 0)));
        comandos->AbrirDiaAposReducaoZ();
        diaDeVendas();
        cupomDoDia(c.dia.day(), c.dia);
        fecharEm(c.fechamento);
        const QString dia = c.dia.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        const Currency gtFinal =
            ler(QStringLiteral("SELECT Vl_GTotalFinal AS v FROM ECFRegistro60Mestre WHERE Dt_Movimento = '%1'").arg(dia))
                .paraCurrency();
        ++numero;
        executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                "Dt_Emissao, Dt_Movimento, Vl_GTotal, Vl_Total, Vl_Cancelamentos, Ic_Excluido) "
                                "VALUES (1, 1, %1, '%2', '%2', %3, 0, 0, 0)")
                     .arg(numero)
                     .arg(dia, gtFinal.paraTextoSql()));

        EXPECT_TRUE(cupomEm(c.cupom));
        EXPECT_NE(ler(QStringLiteral("SELECT Ic_Excluido AS v FROM CupomFiscal WHERE No_CupomFiscal = %1").arg(numero))
                      .paraLong(),
                  0);
        EXPECT_FALSE(cupomEm(c.cupom.addSecs(600)));
    }
    EXPECT_EQ(caixa.mostradas().size(), 2u) << "the closings' questions alone";
}

// A station upgraded with its day already opened (a printer that reduced
// before, no opening stored): its next coupon opens nothing and the day is
// taken as opened then; a later reduction opens the day at the next coupon.
TEST_F(AberturaDoDiaNaVenda, EstacaoSemAberturaGuardadaTomaODiaComoAberto)
{
    const QDate ontem(2026, 12, 17);
    diaReduzido(ontem);
    telaEm(Data::civil(ontem.addDays(1), QTime(7, 0)));
    driver->ImprimirLeituraX();
    ASSERT_FALSE(Data::ehZero(driver->Dt_Movimento()));
    EXPECT_FALSE(cupomEm(Data::civil(ontem.addDays(1), QTime(7, 30))));
    EXPECT_FALSE(ecf.funcoesChamadas().contains(QStringLiteral("DadosUltimaReducaoMFD")));
    EXPECT_FALSE(Data::ehZero(ecfDaTela.Dt_UltimaAberturaDia()));

    vender(10, QStringLiteral("1700"));
    telaEm(Data::civil(ontem.addDays(1), QTime(22, 0)));
    driver->ImprimirReducaoZ();
    telaEm(Data::civil(ontem.addDays(2), QTime(7, 0)));
    driver->ImprimirLeituraX();
    reiniciar();
    EXPECT_TRUE(cupomEm(Data::civil(ontem.addDays(2), QTime(7, 30))));
    EXPECT_TRUE(ecf.funcoesChamadas().contains(QStringLiteral("DadosUltimaReducaoMFD")));
}

class AberturaPeloRelogioDaImpressora : public AberturaDoDiaNaVenda, public ::testing::WithParamInterface<int> {
protected:
    // The station's moment at which the printer's clock reads that one.
    QDateTime naImpressora(const QDate& dia, const QTime& hora) const
    {
        return Data::civil(dia, hora).addSecs(-GetParam());
    }
    // The fiscal-memory readings of the screen's check before a coupon at
    // the printer's moment; whether it opened the day.
    bool cupomNaImpressora(const QDate& dia, const QTime& hora, int& leiturasFeitas)
    {
        const bool abriu = cupomEm(naImpressora(dia, hora));
        leiturasFeitas += int(leituras().size());
        return abriu;
    }
};

// A printer whose clock runs ahead of the station's or behind it, one
// screen all evening of the 31st of December closed at 22:00 and a restart
// within the gap: the day opens at the printer's first minute of the 1st of
// January, once, with December's reading and files made that day once, and
// after a closing at 03:00 whose report opened the printer's next day, a
// restart opens nothing again.
TEST_P(AberturaPeloRelogioDaImpressora, DiaEMesPeloDiaDaImpressora)
{
    modeloDaImpressora(ModeloECFBematechMP2000FITH);
    ecf.alterar([](EstadoECF& e) { e.deslocamentoSegundos = GetParam(); });
    const QDate dezembro(2029, 12, 31);
    const QDate janeiro(2030, 1, 1);
    int leiturasFeitas = 0;
    ASSERT_TRUE(cupomNaImpressora(dezembro, QTime(8, 0), leiturasFeitas));
    diaDeVendas();
    cupomDoDia(1, dezembro);
    fecharEm(Data::civil(dezembro, QTime(22, 0)));
    limparArquivosDoMes();
    leiturasFeitas = 0;

    cupomNaImpressora(dezembro, QTime(23, 59), leiturasFeitas);
    EXPECT_EQ(leiturasFeitas, 0) << "the printer's day is still the closed one";
    EXPECT_TRUE(cupomNaImpressora(janeiro, QTime(0, 1), leiturasFeitas));
    ASSERT_EQ(leiturasFeitas, 1);
    EXPECT_EQ(leituras()[0], (QList<QByteArray>{"01/12/29", "01/01/30", "c"}));
    EXPECT_EQ(arquivosDoMes(), (QStringList{QStringLiteral("Fiscal/ECF/MFD/ECF001PERIODO01-12-29A01-01-30.mfd"),
                                            QStringLiteral("Fiscal/ECF/MFD/ECF001PERIODO01-12-29A01-01-30.txt"),
                                            QStringLiteral("Fiscal/ECF/MF/ECF001EM01-01-30.mf")}));
    vender(10, QStringLiteral("1700"));
    cupomDoDia(2, janeiro);
    ASSERT_EQ(driver->Dt_Movimento(), Data::civil(janeiro));
    reiniciar();
    EXPECT_FALSE(cupomNaImpressora(janeiro, QTime(0, 2), leiturasFeitas));
    EXPECT_EQ(leiturasFeitas, 1);

    fecharEm(naImpressora(janeiro.addDays(1), QTime(3, 0)));
    ASSERT_EQ(driver->Dt_Movimento(), Data::civil(janeiro.addDays(1))) << "the report after the reduction";
    ASSERT_EQ(reducoesNaImpressora(), 2);
    EXPECT_TRUE(cupomNaImpressora(janeiro.addDays(1), QTime(3, 5), leiturasFeitas));
    reiniciar();
    EXPECT_FALSE(cupomNaImpressora(janeiro.addDays(1), QTime(3, 7), leiturasFeitas));
    EXPECT_EQ(leiturasFeitas, 1);
    EXPECT_EQ(reducoesGravadas(), 2);
}

INSTANTIATE_TEST_SUITE_P(Relogios, AberturaPeloRelogioDaImpressora, ::testing::Values(120, 600, -120, 0));

// A new station's printer, never reduced: its first coupon opens the day,
// and the next does not.
TEST_F(AberturaDoDiaNaVenda, PrimeiroCupomDeUmaImpressoraNova)
{
    EXPECT_TRUE(Data::ehZero(driver->Dt_UltimaReducaoZ()));
    EXPECT_TRUE(cupomEm(Data::civil(QDate(2026, 12, 18), QTime(8, 0))));
    EXPECT_TRUE(ecf.funcoesChamadas().contains(QStringLiteral("DadosUltimaReducaoMFD")));
    vender(30, QStringLiteral("1700"));
    EXPECT_FALSE(cupomEm(Data::civil(QDate(2026, 12, 18), QTime(8, 10))));
    EXPECT_EQ(caixa.mostradas().size(), 0u) << caixa.mostradas().front().texto.toStdString();
}

}  // namespace
