// One fuel sale from the box's record to the concluded coupon, in one
// process on SQLite: the CBC04 box simulator behind a pseudo-terminal, the
// pump manager's cycle on the serial port, the point of sale's pump monitor
// and sale screen offscreen on the software printer. Each step is timed
// apart: (1) the record read and its dispensing committed, (2) the
// dispensing listed as pending, (3) the pump's dispensing sold as the
// coupon's item, on the printer and in the database, (4) the cash payment
// and the coupon's closing. Beside each, the sum of its plain parts: the raw
// frames on a pseudo-terminal of their own, the statements the step must
// make, the printer's own calls. The coupon's opening is not a step and is
// left out of both. Waits of the clock seam (the serial reply's polling, the
// printer's pacing) are counted apart and in neither side. Prints each
// step's times and ratio, and the same for the processor time alone, which
// the disk's syncs under the commits do not move. Both paths must leave the
// same sale on the printer and in the database.
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BibliotecaECF.h"
#include "Bombas.h"
#include "CheckBox.h"
#include "CicloAutomacao.h"
#include "ComboBox.h"
#include "Connection.h"
#include "CupomFiscal.h"
#include "Data.h"
#include "EstacaoDaEstrada.h"
#include "FlexGrid.h"
#include "LinhaSerial.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "ServidorPty.h"
#include "SimuladorCBC04.h"
#include "SimuladorECF.h"
#include "VOCaixa.h"
#include "VOECF.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "VariavelDeAmbiente.h"
#include "Vexo.h"

#include "Escala.h"
#include "PainelMudo.h"
#include "PlataformaSemTela.h"
#include "RelatorDeTempos.h"
#include "SemCaixas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace {

constexpr int Passos = 4;
const char* const NomesDosPassos[Passos] = {"record read, dispensing committed", "dispensing listed as pending",
                                            "item on printer and database", "cash payment and closing"};
const QString Bico = QStringLiteral("05");  // pump 2 of the road's station
constexpr int Centilitros = 1000;           // 59,99 at the box's price
const QString Rotulo = QStringLiteral("Bancada");

// The fake clock of the tests whose sleeps are measured: while the serial
// reply is awaited a sleep also waits as long on the machine's clock, since
// the answer comes from another thread, which a loaded machine may run late.
class RelogioDaBancada : public RelogioFalso {
public:
    using RelogioFalso::RelogioFalso;

    void dormir(int ms) override
    {
        QElapsedTimer espera;
        espera.start();
        RelogioFalso::dormir(ms);
        if (esperarDeVerdade)
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        esperaNs += espera.nsecsElapsed();
    }

    bool esperarDeVerdade = false;
    qint64 esperaNs = 0;
};

// Each step's time without the clock's waits, the processor time of this
// thread in it (the time less the waits on the disk and the box) and its
// printer calls, summed over the iterations.
struct Medidas {
    std::array<double, Passos> ns{};
    std::array<double, Passos> cpuNs{};
    std::array<double, Passos> chamadas{};
    double esperaNs = 0;
    int64_t vezes = 0;
    // What the last iteration left, for the two paths to compare.
    QString resumo;

    double ms(int passo) const { return vezes ? ns[passo] / vezes / 1e6 : 0; }
    double cpuMs(int passo) const { return vezes ? cpuNs[passo] / vezes / 1e6 : 0; }
    double chamadasPorVez(int passo) const { return vezes ? chamadas[passo] / vezes : 0; }
    double esperaMs() const { return vezes ? esperaNs / vezes / 1e6 : 0; }
};
Medidas pelaEstrada;
Medidas pelasPartes;

double cpuDestaThread()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// Times one step: its wall time less the clock's waits inside it.
class Cronometro {
public:
    Cronometro(RelogioDaBancada& relogio, const SimuladorECF& ecf, Medidas& medidas)
        : m_relogio(relogio), m_ecf(ecf), m_medidas(medidas)
    {
    }

    template <class F>
    void medir(int passo, F&& corpo)
    {
        const qint64 esperaAntes = m_relogio.esperaNs;
        const size_t chamadasAntes = m_ecf.chamadas().size();
        const double cpuAntes = cpuDestaThread();
        QElapsedTimer t;
        t.start();
        corpo();
        m_medidas.cpuNs[passo] += cpuDestaThread() - cpuAntes;
        const qint64 espera = m_relogio.esperaNs - esperaAntes;
        const double ns = double(t.nsecsElapsed() - espera);
        m_medidas.chamadas[passo] += double(m_ecf.chamadas().size() - chamadasAntes);
        m_medidas.ns[passo] += ns;
        m_medidas.esperaNs += double(espera);
        m_total += ns;
    }
    // The iteration's time for the benchmark, ready for the next.
    double fechar()
    {
        ++m_medidas.vezes;
        const double total = m_total;
        m_total = 0;
        return total / 1e9;
    }

private:
    RelogioDaBancada& m_relogio;
    const SimuladorECF& m_ecf;
    Medidas& m_medidas;
    double m_total = 0;
};

// The road's station (program folder, database, shift 7 of the nozzles open
// for the sale), the box on its pseudo-terminal as COM2, the software
// printer, the pump manager's cycle on its own system object, and the point
// of sale's module with the pump monitor and the sale screen, both loaded.
struct Estrada {
    RelogioDaBancada relogio{Data::civil(QDate(2026, 12, 16), QTime(9, 0))};
    SemCaixas caixas;
    teste::EstacaoDaEstrada estacao;
    teste::VariavelDeAmbiente drive{"VEXO_DRIVE_C", estacao.raizDrive()};
    teste::VariavelDeAmbiente execucao{"XDG_RUNTIME_DIR", estacao.pastaExecucao()};
    SimuladorCBC04 caixa;
    ServidorPty servidor{caixa, 0};
    teste::VariavelDeAmbiente porta{"VEXO_COM2", servidor.dispositivo()};
    SimuladorECF ecf{estacao.pastaImpressora(), estacao.raizDrive()};
    BOSistema hidrax;
    PainelMudo painel;
    std::unique_ptr<CicloAutomacao> ciclo;
    std::unique_ptr<Bombas> bombas;
    std::unique_ptr<CupomFiscal> tela;
    // The controls the cashier uses, found before any step is timed.
    struct Controles {
        ComboBox* condicao;
        QPushButton* vender;
        ComboBox* natureza;
        QLineEdit* bomba;
        QPushButton* receber;
        ComboBox* tipoDeRecebimento;
        QLineEdit* valorRecebido;
    } controles{};

    Estrada()
    {
        estacao.preparar();
        estacao.executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 1, Dt_Abertura = '2026-12-16 00:00:00', "
                                        "Hr_Abertura = '06:00:00' WHERE Cd_Caixa = 7"));
        BibliotecaECF::instalar(&ecf);
        iniciarGerenciador();
        iniciarPontoDeVenda();
    }
    ~Estrada()
    {
        tela.reset();
        bombas.reset();
        Vexo::Descarregar();
        ciclo.reset();
        BibliotecaECF::instalar(nullptr);
    }

    void iniciarGerenciador()
    {
        hidrax.Consultar(false);
        hidrax.ObVO().ServidorBd = hidrax.ObVO().ServidorBdPadrao;
        hidrax.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        hidrax.ObBOEmpresaUsuaria().setObBOSistema(&hidrax);
        ciclo = std::make_unique<CicloAutomacao>(hidrax, painel, QStringLiteral("Hidrax"),
                                                 QStringLiteral("Vexo Hidrax"));
        if (!ciclo->IniciarAutomacao(nullptr))
            throw std::runtime_error("the cycle found no automation");
    }

    void iniciarPontoDeVenda()
    {
        Vexo::IniciarVariaveisGlobais();
        Vexo::ConsultarSistema();
        VOSistema& sistema = Vexo::ObBOSistema().ObVO();
        sistema.ServidorBd = sistema.ServidorBdPadrao;
        if (!Vexo::ConsultarEmpresaUsuaria() || !Vexo::ConsultarAtividadeEconomica())
            throw std::runtime_error("the point of sale did not start");
        VOUsuario& usuario = Vexo::ObBOUsuario().ObVO();
        usuario.Cd_PessoaUsuaria = 1;
        usuario.Nm_Usuario = QStringLiteral("CAIXA");
        usuario.setCd_Funcionario(2);
        auto turno = std::make_unique<BOCaixa>();
        turno->setObBOSistema(&Vexo::ObBOSistema());
        turno->ObVO().Cd_PessoaUsuaria = 1;
        turno->ObVO().Cd_Caixa = 7;
        Vexo::setObBOCaixa(std::move(turno));

        Bombas::Ligacoes ligacoes;
        ligacoes.ativa = [](const QWidget*) { return true; };
        bombas = std::make_unique<Bombas>(ligacoes);
        if (!bombas->Load())
            throw std::runtime_error("the pump monitor did not load");
        bombas->show();
        // Every pending dispensing, not only the logged-in cashier's.
        bombas->findChild<CheckBox*>(QStringLiteral("Fl_MostrarTodasPendencias"))->setValue(0);

        tela = std::make_unique<CupomFiscal>();
        tela->resize(1200, 900);
        if (!tela->Load())
            throw std::runtime_error("the sale screen did not load");
        tela->show();
        QApplication::setActiveWindow(tela.get());
        controles = {&controle<ComboBox>("Tp_Venda"),           &controle<QPushButton>("cmdVenderItens"),
                     &controle<ComboBox>("Tp_NaturezaProduto"), &controle<QLineEdit>("Cd_Bomba"),
                     &controle<QPushButton>("cmdReceberVenda"), &controle<ComboBox>("Cd_TipoRecebimento"),
                     &controle<QLineEdit>("Vl_Recebimento")};
    }

    template <class T>
    T& controle(const char* nome)
    {
        T* c = tela->findChild<T*>(QLatin1String(nome));
        if (!c)
            throw std::runtime_error(std::string("the sale screen has no ") + nome);
        return *c;
    }
    static void escolher(ComboBox& lista, const QString& texto) { lista.setListIndex(lista.findText(texto)); }

    // The next minute's dispensing made at the box.
    void abastecer()
    {
        relogio.avancar(60000);
        caixa.abastecer(Bico, Centilitros, relogio.agora());
    }
    // A settled sale without an invoice: its coupon opened.
    void abrirCupom()
    {
        escolher(*controles.condicao, QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
        controles.vender->click();
    }

    Variant ler(const QString& sql) { return estacao.ler(sql); }
};

std::unique_ptr<Estrada> aEstrada;

Estrada& estrada()
{
    if (!aEstrada)
        aEstrada = std::make_unique<Estrada>();
    return *aEstrada;
}

// What a sale left, in the same words for both paths: the dispensing's
// total and whether it is settled, the printer's last coupon (items, net,
// paid, change, closed) and the database's coupon (items, concluded, sum of
// its receipts).
QString resumoDaVenda(Estrada& e, int64_t pendentesListados)
{
    const CupomECF cupom = e.ecf.estado().cupom;
    const QString doCupom = QStringLiteral(" WHERE No_CupomFiscal = %1").arg(cupom.coo);
    const QString recebido = QStringLiteral("SELECT COALESCE(SUM(R.Vl_Recebimento), 0) FROM Recebimento R "
                                            "INNER JOIN RecebimentoCupom C ON C.No_Recebimento = R.No_Recebimento "
                                            "WHERE C.No_CupomFiscal = %1")
                                 .arg(cupom.coo);
    return QStringLiteral("listed %1; printer: %2 item(s), net %3, paid %4, change %5, %6; database: %7 item(s), "
                          "concluded %8, received %9, pending %10")
        .arg(pendentesListados)
        .arg(cupom.itens.size())
        .arg(cupom.liquido())
        .arg(cupom.pago())
        .arg(cupom.troco())
        .arg(cupom.faseAtual() == FaseCupomECF::Fechado ? QStringLiteral("closed") : QStringLiteral("open"))
        .arg(e.ler(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal") + doCupom
                   + QStringLiteral(" AND Ic_Excluido = 0"))
                 .paraLong())
        .arg(e.ler(QStringLiteral("SELECT Ic_CupomConcluido FROM CupomFiscal") + doCupom).paraBoolean())
        .arg(e.ler(recebido).paraCurrency().paraDouble(), 0, 'f', 2)
        .arg(e.ler(QStringLiteral("SELECT COUNT(*) FROM Abastecimento WHERE Ic_Baixado = 0")).paraLong());
}

void BM_Estrada(benchmark::State& state)
{
    Estrada& e = estrada();
    Cronometro cronometro(e.relogio, e.ecf, pelaEstrada);
    int64_t listados = 0;
    for (auto _ : state) {
        e.abastecer();
        cronometro.medir(0, [&] {
            e.relogio.esperarDeVerdade = true;
            e.ciclo->TimerAutomacao_Timer();
            e.relogio.esperarDeVerdade = false;
        });
        if (!e.painel.erros.isEmpty()) {
            state.SkipWithError(e.painel.erros.front().toStdString().c_str());
            break;
        }
        cronometro.medir(1, [&] { e.bombas->AtualizarRelacaoAbastecimentos(); });
        listados = e.bombas->findChild<FlexGrid*>(QStringLiteral("MSFlexGrid1"))->Rows() - 1;
        e.abrirCupom();
        cronometro.medir(2, [&] {
            Estrada::escolher(*e.controles.natureza, QStringLiteral("COMBUSTÍVEL"));
            e.controles.bomba->setText(QStringLiteral("2"));
            if (!e.tela->Concluir(3))
                state.SkipWithError("the screen did not sell the dispensing");
        });
        cronometro.medir(3, [&] {
            e.controles.receber->click();
            Estrada::escolher(*e.controles.tipoDeRecebimento, QStringLiteral("DINHEIRO"));
            e.controles.valorRecebido->setText(QStringLiteral("100,00"));
            if (!e.tela->ReceberVenda() || e.tela->AndamentoCupom() != 0)
                state.SkipWithError("the screen did not conclude the sale");
        });
        state.SetIterationTime(cronometro.fechar());
    }
    pelaEstrada.resumo = resumoDaVenda(e, listados);
}

// ---- the plain parts ----

// A box of its own behind another pseudo-terminal, opened raw; the station's
// database on a connection held open; the same software printer.
struct Partes {
    Estrada& e;
    SimuladorCBC04 caixa;
    ServidorPty servidor{caixa, 0};
    int fd = -1;
    BOSistema sistema;

    explicit Partes(Estrada& estrada) : e(estrada)
    {
        fd = ::open(servidor.dispositivo().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
        if (fd < 0)
            throw std::runtime_error("the box's pseudo-terminal did not open");
        sistema.Consultar(false);
        sistema.ObVO().ServidorBd = sistema.ObVO().ServidorBdPadrao;
        sistema.AbrirConexao(Rotulo);
    }
    ~Partes()
    {
        sistema.FecharConexao(Rotulo);
        ::close(fd);
    }

    db::Connection& c() { return sistema.ObVO().ConnectionDb(); }
    void executar(const QString& sql) { c().Execute(sql); }
    Variant ler(const QString& sql)
    {
        db::Recordset rs;
        rs.Open(sql, &c(), db::adOpenStatic, db::adLockReadOnly);
        return rs.Eof() ? Variant() : rs.Fields(0).Value();
    }
    // The general sequencer's next key of the attribute, taken and moved on.
    int32_t chave(const char* atributo)
    {
        const QString onde = QStringLiteral(" WHERE Nm_Atributo = '%1'").arg(QLatin1String(atributo));
        const Variant atual = ler(QStringLiteral("SELECT No_Sequencial FROM SequenciadorGeral") + onde);
        if (atual.ehEmpty()) {
            executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('%1', 2)")
                         .arg(QLatin1String(atributo)));
            return 1;
        }
        executar(QStringLiteral("UPDATE SequenciadorGeral SET No_Sequencial = No_Sequencial + 1") + onde);
        return atual.paraLong();
    }

    void escrever(const QByteArray& quadro)
    {
        if (::write(fd, quadro.constData(), size_t(quadro.size())) != quadro.size())
            throw std::runtime_error("the frame was not written");
    }
    // The reply up to its closing ")", or what came in a second.
    QByteArray lerResposta()
    {
        QByteArray resposta;
        char buffer[256];
        while (!resposta.endsWith(')')) {
            pollfd pfd{fd, POLLIN, 0};
            if (::poll(&pfd, 1, 1000) <= 0)
                break;
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            resposta.append(buffer, int(n));
        }
        return resposta;
    }
};

std::unique_ptr<Partes> asPartes;

Partes& partes()
{
    if (!asPartes)
        asPartes = std::make_unique<Partes>(estrada());
    return *asPartes;
}

QString emSql(const QDateTime& momento)
{
    return momento.toString(QStringLiteral("''yyyy-MM-dd HH:mm:ss''"));
}

// (1) The record's frame written and its reply read; the dispensing's row
// with its key, the nozzle's totaliser and the stored counter in one
// transaction; the pointer's frame written.
void gravarAbastecimento(Partes& p, int contador, double encerrante, const QDateTime& termino)
{
    tcflush(p.fd, TCIFLUSH);
    p.escrever("(&A)");
    const QByteArray resposta = p.lerResposta();
    if (!resposta.startsWith('(') || resposta.size() < 10)
        throw std::runtime_error("the box's record did not come");
    p.c().BeginTrans();
    const int32_t chave = p.chave("Cd_Abastecimento");
    p.executar(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, Tp_OrigemRegistro, "
                              "No_Contador, Dt_Termino, Qt_TempoSegundos, Qt_Litros, Qt_LitrosAutomacao, Vl_Preco, "
                              "Vl_Total, De_EnderecoLogicoBico, No_EncerranteFechamento, Cd_Caixa, No_TipoPagamento, "
                              "Ic_BaixaAutomatica, Ic_Baixado, Fl_TipoPedidoFeitoAutomacao, No_TipoVencimento, "
                              "Ic_Afericao, Tx_DescontoAbastecimento, No_Hodometro) VALUES (1, %1, 1, %2, %3, 60, "
                              "10, 10, 5.999, 59.99, '%4', %5, 7, 1, 0, 0, 1, 0, 0, 0, 0)")
                   .arg(chave)
                   .arg(contador)
                   .arg(emSql(termino), Bico)
                   .arg(encerrante, 0, 'f', 2));
    p.executar(QStringLiteral("UPDATE Bomba SET No_UltEncerrante = %1 WHERE Cd_PessoaUsuaria = 1 AND "
                              "De_EnderecoLogicoBico = '%2'")
                   .arg(encerrante, 0, 'f', 2)
                   .arg(Bico));
    p.executar(QStringLiteral("UPDATE AutomacaoBomba SET No_ContadorAutomacaoBombas = %1 WHERE Cd_PessoaUsuaria = 1")
                   .arg(contador));
    p.c().CommitTrans();
    p.escrever("(&I)");
}

// (2) The pending dispensings as the monitor selects them, read row by row.
int64_t listarPendentes(Partes& p)
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT A.*, B.Cd_Bomba, C.Cd_Funcionario FROM Abastecimento A LEFT JOIN Bomba B ON "
                           "B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria AND B.De_EnderecoLogicoBico = "
                           "A.De_EnderecoLogicoBico LEFT JOIN Caixa C ON C.Cd_Caixa = A.Cd_Caixa WHERE "
                           "A.Cd_PessoaUsuaria = 1 AND A.Ic_Baixado = 0 ORDER BY A.Dt_Termino DESC, B.Cd_Bomba"),
            &p.c(), db::adOpenStatic, db::adLockReadOnly);
    int64_t linhas = 0;
    for (; !rs.Eof(); rs.MoveNext())
        linhas += rs.valor(QStringLiteral("Cd_Abastecimento")).paraLong() > 0
                  && rs.valor(QStringLiteral("Vl_Total")).paraCurrency() > Currency();
    return linhas;
}

// The coupon opened on the printer and its row: not a step, not timed.
struct Cupom {
    int32_t coo = 0;
    QString chave;
};

Cupom abrirCupom(Partes& p)
{
    BibliotecaECF& ecf = p.e.ecf;
    QByteArray coo(6, '0');
    if (ecf.AbreCupomMFD({}, {}, {}) != 1 || ecf.NumeroCupom(coo) != 1)
        throw std::runtime_error("the printer did not open the coupon");
    Cupom cupom{coo.toInt(), {}};
    const QString dia = emSql(Data::semHora(p.e.relogio.agora()));
    cupom.chave = QStringLiteral(" WHERE Cd_PessoaUsuaria = 1 AND No_Impressora = 1 AND No_CupomFiscal = %1 AND "
                                 "Dt_Emissao = %2")
                      .arg(cupom.coo)
                      .arg(dia);
    p.executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                              "Hr_Emissao, Tp_Venda, Cd_Caixa, FL_Fechada, Ic_CupomConcluido) VALUES "
                              "(1, 1, %1, %2, '%3', 21, 7, 'N', 0)")
                   .arg(cupom.coo)
                   .arg(dia, p.e.relogio.agora().toString(QStringLiteral("HH:mm:ss"))));
    return cupom;
}

// (3) The pump's pending dispensing read; the item on the printer and the
// grand total after it; in one transaction the stock and its card, the
// item, the dispensing settled, the printer's enciphered grand total and
// the coupon's totals.
void venderItem(Partes& p, const Cupom& cupom)
{
    const Variant chave = p.ler(QStringLiteral("SELECT Cd_Abastecimento FROM Abastecimento WHERE Cd_PessoaUsuaria = 1 "
                                               "AND De_EnderecoLogicoBico = '%1' AND Ic_Baixado = 0 ORDER BY Vl_Total")
                                    .arg(Bico));
    BibliotecaECF& ecf = p.e.ecf;
    QByteArray gt(18, '0');
    if (ecf.VendeItemDepartamento("10", "GASOLINA", "FF", "00005,999", "0010,000", "00,00", "00,00", "1", "LT") != 1
        || ecf.GrandeTotal(gt) != 1)
        throw std::runtime_error("the printer did not sell the item");
    VOECF cifrado;
    cifrado.setVl_GTotal(Currency::deUnidades(gt.toLongLong() * 100));
    const QString dia = emSql(Data::semHora(p.e.relogio.agora()));
    p.c().BeginTrans();
    const int32_t cardex = p.chave("Cd_LancamentoCardex");
    p.executar(QStringLiteral("UPDATE Produto SET Qt_Estoque = Qt_Estoque - 10 WHERE Cd_PessoaUsuaria = 1 AND "
                              "Cd_Produto = 10"));
    p.executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Dt_Emissao, Nm_Doc, No_Tipo, "
                              "Qt_Unidade, Vl_Unitario, Tx_Icms, Qt_Estoque, Vl_CustoMedio, Vl_CredIcmsMedio, "
                              "Cd_Produto) VALUES (1, %1, %2, 'CF-1-%3-1', 20, 10, 5.999, 0, 0, 0, 0, 10)")
                   .arg(cardex)
                   .arg(dia)
                   .arg(cupom.coo));
    p.executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                              "Dt_Emissao, No_Item, Cd_Produto, Qt_Unidade, Vl_UnitTabela, Vl_UnitVenda, Vl_AltAut, "
                              "Vl_AltDig, No_SitTributaria, Cd_Unidade, No_TribIcms, Cd_Abastecimento, "
                              "Cd_LancamentoCardex, Cd_Bomba) VALUES (1, 1, %1, %2, 1, 10, 10, 5.999, 5.999, 0, 0, "
                              "'60', 'LT', '6', %3, %4, 2)")
                   .arg(cupom.coo)
                   .arg(dia)
                   .arg(chave.paraLong())
                   .arg(cardex));
    p.executar(QStringLiteral("UPDATE Abastecimento SET Ic_Baixado = 1 WHERE Cd_PessoaUsuaria = 1 AND "
                              "Cd_Abastecimento = %1")
                   .arg(chave.paraLong()));
    p.executar(QStringLiteral("UPDATE ECF SET Ds_GTotalCriptografado = '%1' WHERE Cd_PessoaUsuaria = 1 AND "
                              "No_Impressora = 1")
                   .arg(cifrado.Ds_GTotalCriptografado));
    p.executar(QStringLiteral("UPDATE CupomFiscal SET Vl_TotProd = 59.99, Vl_Total = 59.99, Vl_TotalLiquido = 59.99, "
                              "Vl_GTotal = %1")
                   .arg(QString::number(gt.toLongLong() / 100.0, 'f', 2))
               + cupom.chave);
    p.c().CommitTrans();
}

// (4) The payment line on the printer; the cash and its change, each a
// receipt of the coupon, in one transaction; the closing text; the coupon
// concluded.
void concluir(Partes& p, const Cupom& cupom)
{
    BibliotecaECF& ecf = p.e.ecf;
    if (ecf.IniciaFechamentoCupom("A", "$", "00000000000.00") != 1 || ecf.EfetuaFormaPagamento("DINHEIRO", "10000") != 1)
        throw std::runtime_error("the printer did not take the payment");
    const QString dia = emSql(Data::semHora(p.e.relogio.agora()));
    p.c().BeginTrans();
    for (const auto& [valor, documento] : {std::pair{"100.00", ""}, {"-40.01", "TROCO CF:"}}) {
        const int32_t recebimento = p.chave("No_Recebimento");
        p.executar(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Tp_DocDebito, "
                                  "Cd_TipoRecebimento, Nm_IdDocumentoRec, Dt_Recebimento, Vl_Recebimento, "
                                  "Vl_Amortizacao, Dt_Lancamento, Cd_Caixa) VALUES (1, %1, 20, 5, '%2', %3, %4, %4, "
                                  "%3, 7)")
                       .arg(recebimento)
                       .arg(*documento ? QLatin1String(documento) + QString::number(cupom.coo) : QString())
                       .arg(dia, QLatin1String(valor)));
        p.executar(QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Recebimento, Dt_Emissao, "
                                  "No_CupomFiscal, No_Impressora) VALUES (1, %1, %2, %3, 1)")
                       .arg(recebimento)
                       .arg(dia)
                       .arg(cupom.coo));
    }
    p.c().CommitTrans();
    if (ecf.TerminaFechamentoCupom("Bomba 2, Bico 05") != 1)
        throw std::runtime_error("the printer did not close the coupon");
    p.executar(QStringLiteral("UPDATE CupomFiscal SET Ic_CupomConcluido = 1, FL_Fechada = 'S'") + cupom.chave);
}

void BM_Partes(benchmark::State& state)
{
    Partes& p = partes();
    Estrada& e = p.e;
    Cronometro cronometro(e.relogio, e.ecf, pelasPartes);
    int64_t listados = 0;
    for (auto _ : state) {
        e.relogio.avancar(60000);
        const QDateTime termino = e.relogio.agora();
        const int contador = p.caixa.abastecer(Bico, Centilitros, termino);
        const double encerrante = double(p.caixa.encerrante(Bico)) / 100;
        try {
            cronometro.medir(0, [&] { gravarAbastecimento(p, contador, encerrante, termino); });
            cronometro.medir(1, [&] { listados = listarPendentes(p); });
            const Cupom cupom = abrirCupom(p);
            cronometro.medir(2, [&] { venderItem(p, cupom); });
            cronometro.medir(3, [&] { concluir(p, cupom); });
        } catch (const std::exception& falha) {
            state.SkipWithError(falha.what());
            break;
        }
        state.SetIterationTime(cronometro.fechar());
    }
    pelasPartes.resumo = resumoDaVenda(e, listados);
}

BENCHMARK(BM_Estrada)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(Escala::medir);
BENCHMARK(BM_Partes)->Unit(benchmark::kMillisecond)->UseManualTime()->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    plataformaSemTela();
    QApplication app(argc, argv);
    RelatorDeTempos relator;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&relator);
    asPartes.reset();
    aEstrada.reset();
    const bool concordam = !pelaEstrada.resumo.isEmpty() && pelaEstrada.resumo == pelasPartes.resumo;
    std::printf("road:  %s\nparts: %s\n", qPrintable(pelaEstrada.resumo), qPrintable(pelasPartes.resumo));
    if (!concordam)
        std::printf("The paths disagree on the sale\n");
    const auto razao = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    for (int p = 0; p < Passos; ++p)
        std::printf("step %d, %s: road %.3f ms (processor %.3f, %.0f printer calls), parts %.3f ms (processor %.3f, "
                    "%.0f), ratio %.2f (target: at most 3), of the processor %.2f\n",
                    p + 1, NomesDosPassos[p], pelaEstrada.ms(p), pelaEstrada.cpuMs(p), pelaEstrada.chamadasPorVez(p),
                    pelasPartes.ms(p), pelasPartes.cpuMs(p), pelasPartes.chamadasPorVez(p),
                    razao(pelaEstrada.ms(p), pelasPartes.ms(p)), razao(pelaEstrada.cpuMs(p), pelasPartes.cpuMs(p)));
    std::printf("clock waits, in neither side: road %.3f ms, parts %.3f ms per sale\n", pelaEstrada.esperaMs(),
                pelasPartes.esperaMs());
    benchmark::Shutdown();
    return relator.status(concordam);
}
