#include "PagamentoNoBanco.h"

#include "ChaveEADDeTeste.h"
#include "ComandosFiscais.h"
#include "ConteudoDeArquivo.h"
#include "Cp1252.h"
#include "IdentificacaoDoSimulador.h"

#include <QDir>

#include <optional>
#include <vector>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

const QDate noite(2029, 12, 31);
const QDate seguinte(2030, 1, 1);

std::string dia(const QDateTime& data)
{
    return data.date().toString(Qt::ISODate).toStdString();
}

// A station selling past midnight on the software printer, its movement
// files signed in its shared folder: the day of the 31st of December 2029
// is sold until 02:00 of the 1st.
class VendaDepoisDaMeiaNoite : public PagamentoNoBanco {
protected:
    void SetUp() override
    {
        PagamentoNoBanco::SetUp();
        if (IsSkipped())
            return;
        chave.configurar(pasta.caminho());
        executarNoBanco({teste::identificacaoDoSimulador()});
        iniciarModulo();
        compartilhada = pasta.caminho(QStringLiteral("compartilhada"));
        for (const char* pasta : {"Dados ReducaoZ", "MF", "MFD"})
            QDir().mkpath(compartilhada + QStringLiteral("/Fiscal/ECF/") + QLatin1String(pasta));
        Vexo::ObBOSistema().ObVO().Ds_PathArquivos = compartilhada;
    }

    void em(const QDate& d, const QTime& hora) { relogio.definir(Data::civil(d, hora)); }
    // One coupon of 40,00 sold and paid in cash at that moment; its number.
    int32_t venderEm(const QDate& d, const QTime& hora)
    {
        em(d, hora);
        const size_t antes = caixas.mostradas().size();
        abrirVenda({40});
        EXPECT_EQ(caixas.mostradas().size(), antes) << caixas.mostradas().back().texto.toStdString();
        EXPECT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("40,00")));
        EXPECT_TRUE(concluido());
        return cupom;
    }
    QDateTime doCupom(int32_t numero, const char* coluna)
    {
        return lerDoBanco(QStringLiteral("SELECT %1 FROM CupomFiscal WHERE No_CupomFiscal = %2")
                              .arg(QLatin1String(coluna))
                              .arg(numero))
            .paraData();
    }
    bool excluido(int32_t numero)
    {
        return lerDoBanco(QStringLiteral("SELECT Ic_Excluido FROM CupomFiscal WHERE No_CupomFiscal = %1").arg(numero))
                   .paraLong()
               != 0;
    }
    // The cashier's reduction Z of the printer's day at that moment, and
    // the box expected after its question, if any.
    void fecharEm(const QDate& d, const QTime& hora, const std::optional<Caixa>& depois = std::nullopt)
    {
        em(d, hora);
        const QDate movimento = ecf.estado().movimento;
        const QString pergunta =
            movimento == d ? QStringLiteral("Tem certeza que deseja imprimir redução Z, esse procedimento fecha o "
                                            "movimento de hoje, ou seja, não será possível nenhum novo movimento.")
                           : QStringLiteral("Tem certeza que deseja imprimir redução Z, esse procedimento fecha o "
                                            "movimento de:%1 , ou seja, não será possível novo movimento.")
                                 .arg(movimento.toString(QStringLiteral("dd/MM/yyyy")));
        caixas.esperar({pergunta, QStringLiteral("Imprimir Redução Z"), vbYesNo, vbQuestion, vbDefaultButton2}, vbYes);
        if (depois)
            caixas.esperar(*depois, vbOK);
        tela->comandosFiscais().FecharDia();
    }
    // The day's movement file: the operation counters of its R04, R06 and
    // R07 lines, by record.
    QMap<QString, QList<int>> registrosDoDia(const QDate& d)
    {
        const QString nome = QDir(compartilhada + QStringLiteral("/Fiscal/ECF/Dados ReducaoZ"))
                                 .entryList({QStringLiteral("*") + d.toString(QStringLiteral("ddMMyyyy")) + ".txt"})
                                 .value(0);
        const QByteArray arquivo =
            teste::conteudo(compartilhada + QStringLiteral("/Fiscal/ECF/Dados ReducaoZ/") + nome);
        EXPECT_TRUE(chave.confere(arquivo)) << nome.toStdString();
        QMap<QString, QList<int>> coos;
        for (const QByteArray& linha : arquivo.split('\n')) {
            const QString tipo = QString::fromLatin1(linha.left(3));
            // After the serial (20), its letter (1), model (20) and user order (2).
            if (tipo == QLatin1String("R04"))
                coos[tipo] << linha.mid(52, 6).toInt();
            else if (tipo == QLatin1String("R05") || tipo == QLatin1String("R06") || tipo == QLatin1String("R07"))
                coos[tipo] << linha.mid(46, 6).toInt();
        }
        return coos;
    }

    teste::ChaveEADDeTeste chave;
    QString compartilhada;
};

// Coupons at 23:50, 00:20 and 01:59 are concluded in the day of the 31st,
// each issued at its own clock; the closing at 02:00:30 prints the fuel
// report before the reduction of that day, and the day's movement file
// holds every one of its coupons and documents, none of the next day's.
TEST_F(VendaDepoisDaMeiaNoite, CuponsAteAsDuasNoDiaDaNoite)
{
    const std::pair<QDate, QTime> momentos[] = {{noite, QTime(23, 50)}, {seguinte, QTime(0, 20)}, {seguinte, QTime(1, 59)}};
    QList<int> cupons;
    for (const auto& [d, hora] : momentos) {
        SCOPED_TRACE(hora.toString().toStdString());
        const int32_t numero = venderEm(d, hora);
        cupons << numero;
        EXPECT_EQ(doCupom(numero, "Dt_Movimento"), Data::civil(noite)) << dia(doCupom(numero, "Dt_Movimento"));
        EXPECT_EQ(doCupom(numero, "Dt_Emissao"), Data::civil(d)) << dia(doCupom(numero, "Dt_Emissao"));
    }

    ecf.limparChamadas();
    fecharEm(seguinte, QTime(2, 0, 30));
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(caixas.mostradas().size(), 1u) << caixas.mostradas().back().texto.toStdString();
    const QStringList funcoes = ecf.funcoesChamadas();
    ASSERT_TRUE(funcoes.contains(QStringLiteral("ReducaoZ")));
    EXPECT_LT(funcoes.indexOf(QStringLiteral("RelatorioGerencial")), funcoes.indexOf(QStringLiteral("ReducaoZ")));
    EXPECT_EQ(ecf.estado().memoriaFiscal.back().movimento, noite);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Dt_Movimento FROM ReducaoZ")).paraData(), Data::civil(noite));
    const int relatorio = ecf.estado().memoriaFiscal.back().cooFinal - 1;

    const int32_t manha = venderEm(seguinte, QTime(8, 0));
    EXPECT_EQ(doCupom(manha, "Dt_Movimento"), Data::civil(seguinte));
    fecharEm(seguinte, QTime(22, 0));

    const QMap<QString, QList<int>> daNoite = registrosDoDia(noite);
    EXPECT_EQ(daNoite.value(QStringLiteral("R04")), cupons);
    EXPECT_EQ(daNoite.value(QStringLiteral("R05")), cupons);
    EXPECT_EQ(daNoite.value(QStringLiteral("R07")), cupons + QList<int>{relatorio});
    EXPECT_TRUE(daNoite.value(QStringLiteral("R06")).contains(relatorio)) << relatorio;
    const QMap<QString, QList<int>> doDia = registrosDoDia(seguinte);
    EXPECT_EQ(doDia.value(QStringLiteral("R04")), QList<int>{manha});
    for (const char* registro : {"R06", "R07"})
        for (const int coo : cupons + QList<int>{relatorio})
            EXPECT_FALSE(doDia.value(QLatin1String(registro)).contains(coo)) << registro << " " << coo;
}

// The last sale cancelled after midnight ("Cancelar última venda"), the
// evening's at 00:05 and one of 00:20 at 00:30: each cancelled on the
// printer and in the database.
TEST_F(VendaDepoisDaMeiaNoite, UltimaVendaDaNoiteCanceladaDepoisDaMeiaNoite)
{
    const std::pair<QDate, QTime> vendas[] = {{noite, QTime(23, 50)}, {seguinte, QTime(0, 20)}};
    for (const auto& [d, hora] : vendas) {
        SCOPED_TRACE(hora.toString().toStdString());
        const int32_t numero = venderEm(d, hora);
        em(seguinte, hora.addSecs(15 * 60));
        const int cancelados = ecf.estado().cancelados;
        EXPECT_TRUE(tela->CancelarultimoCupom());
        EXPECT_EQ(caixas.mostradas().size(), 0u) << caixas.mostradas().back().texto.toStdString();
        EXPECT_EQ(ecf.estado().cancelados, cancelados + 1);
        EXPECT_TRUE(excluido(numero));
    }
}

// A coupon the printer cancelled alone, at 23:45 and at 00:30, is let go
// by the database when the next coupon opens, at 00:20 and at 00:40.
TEST_F(VendaDepoisDaMeiaNoite, CanceladoSoNaImpressoraAntesDaMeiaNoite)
{
    const std::pair<QDate, QTime> vendas[] = {{noite, QTime(23, 45)}, {seguinte, QTime(0, 30)}};
    for (const auto& [d, hora] : vendas) {
        SCOPED_TRACE(hora.toString().toStdString());
        const int32_t numero = venderEm(d, hora);
        ASSERT_EQ(ecf.CancelaCupom(), 1);
        em(seguinte, d == noite ? QTime(0, 20) : hora.addSecs(600));
        const size_t antes = caixas.mostradas().size();
        abrirVenda({});
        EXPECT_EQ(caixas.mostradas().size(), antes) << caixas.mostradas().back().texto.toStdString();
        EXPECT_TRUE(excluido(numero));
        EXPECT_FALSE(excluido(cupom));
        // The coupon opened is let go on the printer and in the database.
        caixas.esperar({QStringLiteral("Tem certeza que deseja cancelar esse cupom?"), QStringLiteral("Cancelar cupom"),
                        vbYesNo, vbQuestion, vbDefaultButton2},
                       vbYes);
        controle<QPushButton>("cmdCancelarVenda").click();
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_TRUE(excluido(cupom)) << cupom;
    }
}

struct Pendencia {
    QTime hora;
    int adiantamentoDaImpressora;    // seconds, negative when behind
    bool recusado;
};

void PrintTo(const Pendencia& p, std::ostream* os)
{
    *os << p.hora.toString().toStdString() << " " << p.adiantamentoDaImpressora;
}

class ReducaoPendente : public VendaDepoisDaMeiaNoite, public ::testing::WithParamInterface<Pendencia> {};

// From 02:01 of the printer's clock the evening's day waits for its
// reduction: the coupon is refused in words that say so, before the
// printer opens anything, and nothing is stored; a printer behind the
// station still sells in the evening's day.
TEST_P(ReducaoPendente, CupomRecusadoPeloRelogioDaImpressora)
{
    const Pendencia p = GetParam();
    venderEm(noite, QTime(23, 50));
    ecf.alterar([&](EstadoECF& e) { e.deslocamentoSegundos = p.adiantamentoDaImpressora; });
    if (!p.recusado) {
        const int32_t numero = venderEm(seguinte, p.hora);
        EXPECT_EQ(doCupom(numero, "Dt_Movimento"), Data::civil(noite));
        return;
    }
    em(seguinte, p.hora);
    const int32_t cupons = lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal")).paraLong();
    const int coo = ecf.estado().coo;
    ASSERT_TRUE(abrirTela());
    auto& condicoes = controle<ComboBox>("Tp_Venda");
    condicoes.setListIndex(condicoes.findText(QStringLiteral("ACERTADA(S/EMISSÃO N.F.")));
    caixas.esperar({QStringLiteral("Redução Z pendente: o movimento de 31/12/2029 só aceita documentos até as 02:00 "
                                   "do dia seguinte. Feche o dia em \"Redução Z\" para abrir um novo cupom."),
                    QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                   vbOK);
    ecf.limparChamadas();
    controle<QPushButton>("cmdVenderItens").click();
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM CupomFiscal")).paraLong(), cupons);
    EXPECT_EQ(ecf.estado().coo, coo);
    for (const QString& funcao : ecf.funcoesChamadas())
        EXPECT_FALSE(funcao.startsWith(QStringLiteral("AbreCupom"))) << funcao.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Relogios, ReducaoPendente,
                         ::testing::Values(Pendencia{QTime(2, 1), 0, true}, Pendencia{QTime(2, 30), 0, true},
                                           Pendencia{QTime(2, 0, 10), 60, true},
                                           Pendencia{QTime(2, 1, 30), -120, false}));

// The day closed at 00:30, and another at 03:00 whose report after the
// reduction failed: "Redução Z" pressed again at 00:40 and at 03:05 asks
// nothing, reduces nothing and names the day already closed; each day keeps
// its one reduction and the 08:00 coupon concludes in its new day.
TEST_F(VendaDepoisDaMeiaNoite, SegundaReducaoZNaoFechaODiaSeguinte)
{
    const struct {
        QDate dia;
        QTime fechamento;
        bool relatorioFalha;
        QTime segunda;
    } casos[] = {{QDate(2029, 12, 29), QTime(0, 30), false, QTime(0, 40)},
                 {QDate(2029, 12, 30), QTime(3, 0), true, QTime(3, 5)}};
    size_t reducoes = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fechamento.toString().toStdString());
        const QDate seguinte = c.dia.addDays(1);
        venderEm(c.dia, QTime(23, 50));
        const QString diaFechado = c.dia.toString(QStringLiteral("dd/MM/yyyy"));
        if (c.relatorioFalha) {
            // The printer stops answering at the report.
            ecf.injetarCodigo(QStringLiteral("RelatorioGerencial"), 0);
            fecharEm(seguinte, c.fechamento,
                     Caixa{QStringLiteral("Erro no Fechamento do dia, Passo:4 - %1\nO movimento de %2 foi reduzido e "
                                          "gravado; o relatório de encerrantes do dia sai na abertura do próximo dia.")
                               .arg(QStringLiteral("Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao"),
                                    diaFechado),
                           QStringLiteral("Erro"), vbOKOnly, vbCritical});
        } else {
            fecharEm(seguinte, c.fechamento);
        }
        EXPECT_EQ(caixas.pendentes(), 0u);
        ASSERT_EQ(ecf.estado().memoriaFiscal.size(), ++reducoes);

        em(seguinte, c.segunda);
        caixas.esperar({QStringLiteral("A impressora não tem movimento a fechar: o movimento de %1 já foi fechado "
                                       "pela redução Z de %2 %3. O próximo cupom abre o novo dia.")
                            .arg(diaFechado, seguinte.toString(QStringLiteral("dd/MM/yyyy")),
                                 c.fechamento.toString(QStringLiteral("hh:mm"))),
                        QStringLiteral("Imprimir Redução Z"), vbOKOnly, vbInformation},
                       vbOK);
        tela->comandosFiscais().FecharDia();
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(ecf.estado().memoriaFiscal.size(), reducoes);
        EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM ReducaoZ")).paraLong(), qint64(reducoes));

        const int32_t manha = venderEm(seguinte, QTime(8, 0));
        EXPECT_EQ(doCupom(manha, "Dt_Movimento"), Data::civil(seguinte)) << dia(doCupom(manha, "Dt_Movimento"));
        // The closed day's fuel report, before its reduction or, when that
        // one failed, at the opening as the words said.
        const QString relatorio = QStringLiteral("PERÍODO: %1 À %1").arg(c.dia.toString(QStringLiteral("dd/MM/yy")));
        EXPECT_EQ(Cp1252::decodificar(teste::conteudo(ecf.arquivoBobina())).count(relatorio),
                  c.relatorioFalha ? 1 : 2);
    }
}

// A closing whose steps fail tells the cashier their words, that the day
// was not reduced and what to do, on a printer's first day and on one that
// reduced before.
TEST_F(VendaDepoisDaMeiaNoite, FechamentoQueFalhaMostraAsPalavras)
{
    for (const QDate d : {QDate(2029, 12, 29), noite}) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        venderEm(d, QTime(20, 0));
        ecf.definirPapel(EstadoPapelECF::Fim);
        const size_t reducoes = ecf.estado().memoriaFiscal.size();
        fecharEm(d, QTime(21, 0),
                 Caixa{QStringLiteral("Erro no Fechamento do dia, Passo:2 - Erro no Status da impressora\n"
                                      "Passo:3 - Erro no Status da impressora\n"
                                      "O movimento de %1 não foi reduzido: resolva o problema (sem papel, troque a "
                                      "bobina) e clique de novo em \"Redução Z\".")
                           .arg(d.toString(QStringLiteral("dd/MM/yyyy"))),
                       QStringLiteral("Erro"), vbOKOnly, vbCritical});
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(ecf.estado().memoriaFiscal.size(), reducoes);
        // The roll changed, the day closes.
        ecf.definirPapel(EstadoPapelECF::Suficiente);
        fecharEm(d, QTime(21, 30));
        EXPECT_EQ(caixas.pendentes(), 0u);
        ASSERT_EQ(ecf.estado().memoriaFiscal.size(), reducoes + 1);
        EXPECT_EQ(ecf.estado().memoriaFiscal.back().movimento, d);
    }
}

// A reduction the printer made whose storing failed (the printer stopped
// answering right after it), with its reduction counter read before the
// closing and with the printer not answering for it: the words say the day
// was reduced and where it is stored, or that it is not known and what to
// press; "Redução Z" again reduces nothing, and the next sale stores the
// reduction with its signed movement file.
TEST_F(VendaDepoisDaMeiaNoite, ReducaoNaoGravadaDizQueODiaFoiReduzido)
{
    const struct {
        QDate dia;
        bool contadorSemResposta;
        const char* desfecho;
    } casos[] = {{QDate(2029, 12, 30), false,
                  "O movimento de %1 foi reduzido, mas a redução não foi gravada: ela e o arquivo do movimento são "
                  "gravados com os dados da impressora ao iniciar a próxima venda."},
                 {noite, true,
                  "Não foi possível saber se o movimento de %1 foi reduzido: com a impressora respondendo, clique de "
                  "novo em \"Redução Z\", que só fecha um movimento aberto."}};
    size_t reducoes = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dia.toString(Qt::ISODate).toStdString());
        const QString diaFechado = c.dia.toString(QStringLiteral("dd/MM/yyyy"));
        venderEm(c.dia, QTime(20, 0));
        if (c.contadorSemResposta)
            ecf.injetarCodigo(QStringLiteral("NumeroReducoes"), 0);
        ecf.injetarCodigo(QStringLiteral("RelatorioTipo60Mestre"), 0);
        fecharEm(c.dia, QTime(21, 0),
                 Caixa{QStringLiteral("Erro no Fechamento do dia, Passo:3 - Problemas ao acessar a impressora de "
                                      "cupom fiscal. Erro na comunicacao\n")
                           + QString::fromUtf8(c.desfecho).arg(diaFechado),
                       QStringLiteral("Erro"), vbOKOnly, vbCritical});
        EXPECT_EQ(caixas.pendentes(), 0u);
        ASSERT_EQ(ecf.estado().memoriaFiscal.size(), ++reducoes);
        EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM ReducaoZ")).paraLong(), qint64(reducoes - 1));

        em(c.dia, QTime(21, 5));
        caixas.esperar({QStringLiteral("A impressora não tem movimento a fechar: o movimento de %1 já foi fechado "
                                       "pela redução Z de %1 21:00. O próximo cupom abre o novo dia.")
                            .arg(diaFechado),
                        QStringLiteral("Imprimir Redução Z"), vbOKOnly, vbInformation},
                       vbOK);
        tela->comandosFiscais().FecharDia();
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(ecf.estado().memoriaFiscal.size(), reducoes);

        em(c.dia.addDays(1), QTime(8, 0));
        caixas.esperar({QStringLiteral("A redução Z do movimento de %1 foi impressa, mas não tinha sido gravada no "
                                       "banco de dados. Ela e o arquivo do movimento foram gravados agora com os "
                                       "dados da impressora.")
                            .arg(diaFechado),
                        QStringLiteral("Redução Z recuperada"), vbOKOnly, vbInformation},
                       vbOK);
        abrirVenda({40});
        EXPECT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("40,00")));
        EXPECT_TRUE(concluido());
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM ReducaoZ")).paraLong(), qint64(reducoes));
        EXPECT_EQ(registrosDoDia(c.dia).value(QStringLiteral("R04")).size(), c.dia == noite ? 2 : 1)
            << "the day's coupons, the morning's too";
    }
}

// A day left open since the 29th, closed by the cashier at 00:30 of the
// 31st and at 01:59 of the 1st: the question names that day, the day is
// reduced with nothing more shown, its fuel report printed after the
// reduction.
TEST_F(VendaDepoisDaMeiaNoite, DiaDeDoisDiasAtrasFechadoAntesDasDuas)
{
    const std::pair<QDate, QTime> casos[] = {{QDate(2029, 12, 29), QTime(0, 30)}, {noite, QTime(1, 59)}};
    for (const auto& [d, hora] : casos) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        venderEm(d, QTime(20, 0));
        const size_t reducoes = ecf.estado().memoriaFiscal.size();
        const size_t antes = caixas.mostradas().size();
        ecf.limparChamadas();
        fecharEm(d.addDays(2), hora);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(caixas.mostradas().size(), antes + 1) << caixas.mostradas().back().texto.toStdString();
        ASSERT_EQ(ecf.estado().memoriaFiscal.size(), reducoes + 1);
        EXPECT_EQ(ecf.estado().memoriaFiscal.back().movimento, d);
        const QStringList funcoes = ecf.funcoesChamadas();
        EXPECT_GT(funcoes.lastIndexOf(QStringLiteral("RelatorioGerencial")), funcoes.indexOf(QStringLiteral("ReducaoZ")));
    }
}

}  // namespace

namespace {

// Customer 5's coupon of 21:45 on credit by its plate ABC-1234, which the
// printer alone cancels; the next sale is customer 6's, POSTO BETA,
// settled, for its plate XYZ-0001.
class CupomRemovidoNaAbertura : public VendaDepoisDaMeiaNoite {
protected:
    void SetUp() override
    {
        VendaDepoisDaMeiaNoite::SetUp();
        if (IsSkipped())
            return;
        const QString veiculo = QStringLiteral(
            "INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, "
            "Fl_AbastecerSomento1VezDia, Vl_Limite, Nm_Marca, Nm_Cor, Nm_IdCliente) VALUES (1, '%1', %2, 2, 0, 0, "
            "'VOLVO', 'AZUL', '')");
        executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda12 = 1"),
                         // Customer 5's payment terms.
                         QStringLiteral("INSERT INTO ConPag (Cd_PessoaUsuaria, Cd_ConPag, No_TipoFaturamento, Qt_De1, "
                                        "Qt_A1, Qt_Fechamento1, Qt_Pagamento1, Qt_DiasPrazo) VALUES (1, 4, 2, 1, 31, 5, "
                                        "10, 0)"),
                         QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa, Cd_CgcCpf) VALUES (6, "
                                        "'POSTO BETA', '11444777000161')"),
                         QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, Fl_CupomAssinado, Cd_Pag, "
                                        "No_SituacaoCredito, Vl_Limite, Tx_DesNf, Tx_AcrNF, Cd_GrupoCliente) VALUES "
                                        "(1, 6, 0, 0, 2, 0, 0, 0, NULL)"),
                         veiculo.arg(QStringLiteral("ABC-1234")).arg(5), veiculo.arg(QStringLiteral("XYZ-0001")).arg(6)});
        iniciarModulo();
        Vexo::ObBOSistema().ObVO().Ds_PathArquivos = compartilhada;
    }

    struct Venda {
        QString condicao;
        int32_t cliente;
        QString placa;
        int tipo;
    };
    static inline const Venda daNoite{QStringLiteral("A CREDITO C/PLACA"), 5, QStringLiteral("ABC-1234"), 12};
    static inline const Venda seguinte{QStringLiteral("ACERTADA(S/EMISSÃO N.F."), 6, QStringLiteral("XYZ-0001"),
                                       Tp_VendaAcertadaSemEmissaoNF};
    static inline const Venda seguinteSemPlaca{QStringLiteral("ACERTADA(S/EMISSÃO N.F."), 6, QString(),
                                               Tp_VendaAcertadaSemEmissaoNF};

    // The field typed by keys and left, as the identification step takes it.
    void digitarNoCampo(const char* nome, const QString& texto)
    {
        auto& campo = controle<QLineEdit>(nome);
        campo.setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &campo) << nome;
        campo.selectAll();
        QTest::keyClicks(QApplication::focusWidget(), texto);
    }
    // The sale of 40,00 paid in cash at that moment on the screen shown, a
    // new one when asked; the boxes it showed; its number in `cupom`.
    std::vector<Caixa> venderEm(const QDateTime& momento, const Venda& venda, bool telaNova)
    {
        relogio.definir(momento);
        const size_t antes = caixas.mostradas().size();
        if (telaNova || !tela) {
            EXPECT_TRUE(abrirTela());
            mostrarTela();
        }
        auto& condicoes = controle<ComboBox>("Tp_Venda");
        condicoes.setListIndex(condicoes.findText(venda.condicao));
        // The plate brings its owner on credit.
        if (venda.tipo != Tp_VendaACreditoPlaca) {
            digitarNoCampo("Cd_Cliente", QString::number(venda.cliente));
            tela->Cd_Cliente_LostFocus();
        }
        if (!venda.placa.isEmpty()) {
            digitarNoCampo("Cd_Veiculo", venda.placa);
            tela->Cd_Veiculo_LostFocus();
        }
        controle<QPushButton>("cmdVenderItens").click();
        if (tela->AndamentoCupom() == 1) {
            venderItem(1, 40);
            cupom = tela->mObBOCupomFiscal().ObVO().No_CupomFiscal;
            if (venda.tipo == Tp_VendaACreditoPlaca) {
                tela->ConcluirVenda();
            } else {
                controle<QWidget>("cmdReceberVenda").setEnabled(true);
                receber(QStringLiteral("DINHEIRO"), QStringLiteral("40,00"));
            }
        }
        return {caixas.mostradas().begin() + long(antes), caixas.mostradas().end()};
    }
    Variant doCupom(const char* coluna)
    {
        return lerDoBanco(QStringLiteral("SELECT %1 FROM CupomFiscal WHERE No_CupomFiscal = %2")
                              .arg(QLatin1String(coluna))
                              .arg(cupom));
    }
    // The buyer named on the printer's last coupon header: document and name.
    QList<QByteArray> cabecalho() const
    {
        QList<QByteArray> argumentos;
        for (const SimuladorECF::Chamada& c : ecf.chamadas())
            if (c.funcao == QLatin1String("AbreCupomMFD"))
                argumentos = c.argumentos.mid(0, 2);
        return argumentos;
    }
};

// The night's coupon cancelled on the printer alone, its day reduced at
// 22:00, at 00:30 and at 03:00: the next coupon's opening removes it, and
// that coupon, another customer's, concludes at the first try as its own
// sale (header, customer, plate or none, condition), on the screen kept
// all night and on one started anew.
TEST_F(CupomRemovidoNaAbertura, ProximoCupomConcluiComoVendaPropria)
{
    const struct {
        int diaDaReducao;
        QTime hora;
    } reducoes[] = {{0, QTime(22, 0)}, {1, QTime(0, 30)}, {1, QTime(3, 0)}};
    QDate dia(2029, 12, 3);
    for (const auto& [telaNova, proxima] : {std::pair{false, seguinte}, std::pair{true, seguinteSemPlaca}}) {
        for (const auto& z : reducoes) {
            SCOPED_TRACE(testing::Message() << (telaNova ? "tela nova sem placa " : "mesma tela com placa ") << z.diaDaReducao << " "
                                            << z.hora.toString().toStdString());
            const std::vector<Caixa> daVenda = venderEm(Data::civil(dia, QTime(21, 45)), daNoite, false);
            ASSERT_TRUE(daVenda.empty()) << daVenda.front().texto.toStdString();
            ASSERT_TRUE(concluido());
            const int32_t removido = cupom;
            ASSERT_EQ(ecf.CancelaCupom(), 1);
            fecharEm(dia.addDays(z.diaDaReducao), z.hora);
            ASSERT_EQ(caixas.pendentes(), 0u);

            ecf.limparChamadas();
            const std::vector<Caixa> mostradas = venderEm(Data::civil(dia.addDays(1), QTime(8, 0)), proxima, telaNova);
            EXPECT_TRUE(mostradas.empty()) << mostradas.front().texto.toStdString();
            EXPECT_TRUE(excluido(removido));
            ASSERT_NE(cupom, removido);
            EXPECT_TRUE(concluido());
            EXPECT_FALSE(excluido(cupom));
            EXPECT_EQ(cabecalho(), (QList<QByteArray>{"11444777000161", "POSTO BETA"}));
            EXPECT_EQ(doCupom("Cd_Cliente").paraLong(), 6);
            EXPECT_EQ(doCupom("COALESCE(Cd_Veiculo, '')").paraString().toStdString(), proxima.placa.toStdString());
            EXPECT_EQ(doCupom("Tp_Venda").paraLong(), Tp_VendaAcertadaSemEmissaoNF);
            EXPECT_FALSE(ecf.estado().cupomAberto()) << "the printer holds no coupon open";
            fecharEm(dia.addDays(1), QTime(22, 0));
            dia = dia.addDays(2);
        }
    }
}

}  // namespace
