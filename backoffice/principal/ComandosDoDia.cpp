/*
 * Carries out the main window's menu commands that work on a range of days. A typical command
 * reads the company row, asks for a period, checks it against the last closed day and yesterday,
 * and hands each day to a task window or business object. Most bodies run inside comando, which
 * reports what they throw and then closes the connection. lerEmpresa leaves the last closed day in
 * m_ultimoFechado, so it must run before any rule that reads that field. Reopening days and
 * deleting book pages walk backwards from the latest day, while the other daily loops walk
 * forwards.
 */
#include "ComandosDoDia.h"

#include "AbrirDia.h"
#include "BOEmpresaUsuaria.h"
#include "BOFecDiario.h"
#include "BOFuncionario.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "CaixaMensagem.h"
#include "CheckBox.h"
#include "CorreioDeErro.h"
#include "Data.h"
#include "DTPicker.h"
#include "EditingErrors.h"
#include "Erro.h"
#include "ExcluirLmc.h"
#include "FecharDia.h"
#include "FormatoBR.h"
#include "GerarLmc.h"
#include "GravadorDeLogDeErros.h"
#include "JanelaFormularioDialogo.h"
#include "ModuleVarnelo.h"
#include "OptionButton.h"
#include "PeriodoDiaMesAno.h"
#include "PeriodoFechamentoDiario.h"
#include "Recordset.h"
#include "Relogio.h"
#include "VerificarDia.h"
#include "VOEmpresaUsuaria.h"
#include "VOFecDiario.h"
#include "VOFuncionario.h"
#include "VOUsuario.h"

namespace {

const QString Janela = QStringLiteral("Principal");
const QString Cancelado = QStringLiteral("Cancelado");
const QString DataInicialInvalida = QStringLiteral("Data inicial inválida");
const QString DataFinalInvalida = QStringLiteral("Data final inválida");
const QString ErroNoFechamento = QStringLiteral("Erro no fechamento");
const QString crlf2 = QStringLiteral("\r\n\r\n");

void informar(const QString& texto, const QString& titulo)
{
    CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, vbInformation);
}

void avisar(const QString& texto)
{
    CaixaMensagem::atual().mostrar(texto, ModuleVarnelo::TituloAplicacao, vbOKOnly, vbExclamation);
}

// Dropping the time lets a picked day compare equal to the midnight values used elsewhere. With
// yesterday held as the 9th at 00:00, a picker value of the 9th at 15:20 would otherwise fail the
// rule fim <= ontem().
QDateTime diaDe(const DTPicker& picker)
{
    return Data::semHora(picker.Value());
}

// The two period dialogs' members, one shape.
DTPicker& inicial(PeriodoDiaMesAno& p)
{
    // One dialog returns its pickers as pointers and the other as references, and their flags
    // differ in the same way. These overloads hide that, so pedirPeriodo can be one template; a
    // third dialog type would need the same four functions, declared above the template.
    return *p.Dt_Inicial();
}
// The name is legal because final is a keyword only in class and virtual function declarations.
DTPicker& final(PeriodoDiaMesAno& p)
{
    return *p.Dt_Final();
}
bool cancelado(const PeriodoDiaMesAno& p)
{
    return p.Fl_Cancelado;
}
bool recusado(const PeriodoDiaMesAno& p)
{
    return p.Ic_ErroValidacao;
}
DTPicker& inicial(PeriodoFechamentoDiario& p)
{
    return p.Dt_Inicial();
}
DTPicker& final(PeriodoFechamentoDiario& p)
{
    return p.Dt_Final();
}
bool cancelado(const PeriodoFechamentoDiario& p)
{
    return p.Fl_Cancelado().Value();
}
bool recusado(const PeriodoFechamentoDiario& p)
{
    return p.Ic_ErroValidacao().Value();
}

// Only Yes counts as agreement; padrao decides which button a bare Enter presses, so callers make
// No the default where going on has a cost.
bool perguntar(const QString& texto, const QString& titulo, IconeMsgBox icone, BotaoPadraoMsgBox padrao)
{
    return CaixaMensagem::atual().mostrar(texto, titulo, vbYesNo, icone, padrao) == vbYes;
}

VOUsuario& usuario()
{
    return ModuleVarnelo::ObBOUsuario().ObVO();
}

}  // namespace

// Only the reference is kept, so the window must outlive this object.
ComandosDoDia::ComandosDoDia(QWidget& janela) : m_janela(janela) {}

// A return inside the body leaves only the lambda, never the handler around it. That is why
// commands can give up early and still reach the close below, and the Unload that follows comando
// in those that own a task window. The template is defined in this source file, so it can be used
// only here.
template <class F>
void ComandosDoDia::comando(const char* procedimento, F&& corpo)
{
    try {
        corpo();
    } catch (...) {
        relatarFalha(procedimento);
    }
    // The close comes after the catch block so that it serves a normal end, an early return and a
    // reported failure alike. It also covers a body that threw between AbrirConexao and its own
    // FecharConexao.
    semPropagarFalha([&] { sistema().FecharConexao(rotulo(procedimento)); });
}

void ComandosDoDia::relatarFalha(const char* procedimento)
{
    // Erro::atual() reads the exception in flight, so this must be called from inside a catch
    // block, as both callers do.
    if (Erro::atual().numero() != ErroEdicao::TelaDescarregada)
        ModuleVarnelo::gravador().relatarNaJanela(Janela, QString::fromUtf8(procedimento));
}

bool ComandosDoDia::autorizado(Fl_OpcaoSenhaEnum direito)
{
    // Any value other than Fl_OpcaoPermitida is a refusal. Callers test this before reading data
    // or opening a dialog, so a refused user sees just the message.
    if (direito == Fl_OpcaoPermitida)
        return true;
    CaixaMensagem::atual().mostrar(QStringLiteral("Você não está autorizado a realizar esse procedimento"),
                                   QStringLiteral("Procedimento não autorizado"), vbOKOnly, vbExclamation);
    return false;
}

// Refreshes the shared company object and derives both fields from it. If it throws, comando
// reports the failure and closes the connection.
void ComandosDoDia::lerEmpresa(const char* procedimento)
{
    sistema().AbrirConexao(rotulo(procedimento));
    empresa().Consultar();
    m_ultimoFechado = Data::semHora(empresa().ObVO().Dt_UltimoFechamento);
    // The flag has to be taken before the substitute date is stored, since afterwards the field no
    // longer shows whether a real closing exists.
    m_nuncaFechou = Data::ehZero(m_ultimoFechado);
    // The substitute makes the day after it the first one to work on. With a first movement on the
    // 5th, the 4th counts as closed and the 5th is proposed. The lookup queries the company, so it
    // stays ahead of the close below.
    if (m_nuncaFechou)
        m_ultimoFechado = antesDoPrimeiroMovimento();
    sistema().FecharConexao(rotulo(procedimento));
}

bool ComandosDoDia::haDiaEmAberto(const QString& nenhum, const QString& titulo) const
{
    // The comparison is strict and by date. If yesterday is the 9th, a last closing on the 8th
    // leaves the 9th open, while a closing on the 9th leaves nothing.
    if (m_ultimoFechado.date() < ontem().date())
        return true;
    informar(nenhum + QStringLiteral(": todos os dias até ontem estão fechados (o último, ") + data(m_ultimoFechado)
                 + QStringLiteral(")."),
             titulo);
    return false;
}

// Both callers have the connection open when they call this, and it opens none itself.
QDateTime ComandosDoDia::antesDoPrimeiroMovimento()
{
    const QDateTime primeiro = empresa().ObterDataPrimeiroMovimento();
    // Without any movement the base is yesterday: if today is the 10th, the result is the 8th, so
    // the 9th still counts as an open day.
    return (Data::ehZero(primeiro) ? ontem() : primeiro).addDays(-1);
}

QDateTime ComandosDoDia::ultimoDiaDoLivro(const char* procedimento)
{
    sistema().AbrirConexao(rotulo(procedimento));
    // The book has its own last day, separate from m_ultimoFechado, which this method neither
    // reads nor changes.
    QDateTime ultimo = Data::semHora(empresa().ObterDataUltimoLmc());
    if (Data::ehZero(ultimo))
        ultimo = antesDoPrimeiroMovimento();
    sistema().FecharConexao(rotulo(procedimento));
    return ultimo;
}

// inicio and fim are written only when the result is true, so callers must test it before using
// them. A cancel shows a message here, whereas a refused period returns silently.
template <class Dialogo>
bool ComandosDoDia::pedirPeriodo(Dialogo& periodo, const Presets& presets, const QString& cancelamento,
                                 QDateTime& inicio, QDateTime& fim)
{
    // The dialog is loaded before its pickers are preset, and the presets are in place before the
    // modal call, which returns once the user is done.
    periodo.Load();
    inicial(periodo).setValue(presets.inicio);
    inicial(periodo).setEnabled(presets.inicioLivre);
    final(periodo).setValue(presets.fim);
    final(periodo).setEnabled(presets.fimLivre);
    periodo.MostrarModal();
    if (cancelado(periodo)) {
        informar(cancelamento, Cancelado);
        return false;
    }
    if (recusado(periodo))
        return false;
    // The pickers are read after the dialog has closed, so the dialog object must still be alive;
    // callers keep it as a local beside the dates.
    inicio = diaDe(inicial(periodo));
    fim = diaDe(final(periodo));
    return true;
}

template <class Tela, class Operacao>
bool ComandosDoDia::rodarDia(Tela& tela, QString& relatorio, Operacao&& operacao)
{
    // The operation fills the same string through its capture. Clearing it here keeps a caller's
    // later test for an empty report about this day alone.
    relatorio.clear();
    tela.Mostrar();
    tela.repaint();
    // The day's work runs on the interface thread, so pending events are let through first;
    // otherwise the window might not be drawn until the work ended.
    Relogio::atual().cederInterface();
    return operacao();
}

// The failed day is not retried or undone here, and the caller decides whether the run goes on.
// The company and user names in the mail come from the shared objects, so the company must have
// been read before.
void ComandosDoDia::falhaDoDia(const QString& linha, const QString& titulo, const QDateTime& dia,
                               const QString& relatorio, const Correio& correio)
{
    if (!perguntar(linha + crlf2 + relatorio + crlf2 + QStringLiteral("Deseja enviar e-mail desse erro?"), titulo,
                   vbQuestion, vbDefaultButton2))
        return;
    // The heads are joined directly to what follows, so assunto needs its trailing space and corpo
    // its colon. They hold accented letters in plain char strings, hence the UTF-8 decoding.
    CorreioDeErro::enviar(QString::fromUtf8(correio.assunto) + empresa().ObVO().Nm_Pessoa,
                          QString::fromUtf8(correio.corpo) + data(dia) + crlf2 + relatorio + crlf2 +
                              ModuleVarnelo::ObBOUsuario().ObBOFuncionario().ObVO().Nm_Pessoa);
}

void ComandosDoDia::mnuMovConferenciaMovimentoDiario_Click()
{
    const char* procedimento = "mnuMovConferenciaMovimentoDiario_Click";
    // The task window is created outside comando so that the Unload after it runs however the body
    // ended.
    VerificarDia tela(&m_janela);
    comando(procedimento, [&] {
        lerEmpresa(procedimento);
        if (!haDiaEmAberto(QStringLiteral("Não há dia a conferir"), QStringLiteral("Conferência")))
            return;
        PeriodoDiaMesAno periodo(&m_janela);
        QDateTime inicio, fim;
        // The order of this chain matters: pedirPeriodo fills the dates that the rules then read.
        // Evaluation stops at the first failure, so the user gets at most one message. The same
        // pattern returns in the other period commands.
        if (!pedirPeriodo(periodo, {m_ultimoFechado.addDays(1), true, ontem(), true},
                          QStringLiteral("Conferencia Cancelada pelo usuário"), inicio, fim) ||
            !regra(inicio >= m_ultimoFechado.addDays(1),
                   QStringLiteral("Foi realizado fechamento diário até:") + data(m_ultimoFechado) +
                       QStringLiteral(" não é permitido conferência antes dessa data"),
                   DataInicialInvalida) ||
            !regra(fim <= ontem(),
                   QStringLiteral("É permitido verificar até ontem, data iguais a hoje ou futura não é permitido."),
                   DataFinalInvalida))
            return;
        for (QDateTime dia = inicio; dia <= fim; dia = dia.addDays(1)) {
            QString relatorio;
            if (rodarDia(tela, relatorio, [&] { return tela.verificarDia(dia, relatorio); }))
                continue;
            // The failed day may have left the connection open, so it is closed before the boxes
            // wait for an answer.
            sistema().FecharConexao(rotulo(procedimento));
            tela.Mostrar();
            falhaDoDia(QStringLiteral("A conferência NÃO foi concluído com sucesso."),
                       QStringLiteral("Erro na conferência"), dia, relatorio,
                       {"Erro conferência diária ", "Erro na conferência diária de:"});
            // Unlike closing, a conference may go on past a bad day, because the user can choose
            // to check the remaining ones. After the last day there is nothing to continue, so no
            // question is asked.
            if (dia < fim &&
                !perguntar(QStringLiteral("Apesar do erro, deseja continuar com o procedimento de conferência?"),
                           QStringLiteral("Continuar conferência"), vbQuestion, vbDefaultButton2))
                return;
        }
        informar(QStringLiteral("Verificação concluída."), QStringLiteral("Verificação concluída"));
    });
    tela.Unload();
}

// A day cancelled before any task failed brings no report and no box.
void ComandosDoDia::mnuMovFechamentoDiario_Click()
{
    const char* procedimento = "mnuMovFechamentoDiario_Click";
    FecharDia tela(&m_janela);
    comando(procedimento, [&] {
        if (!autorizado(usuario().FlEFecDiario_I))
            return;
        lerEmpresa(procedimento);
        PeriodoFechamentoDiario periodo(&m_janela);
        QDateTime inicio, fim;
        // The start is locked to the day after the last closed one and only the end can be
        // changed. The rule below still checks the start, which keeps closed days free of gaps:
        // after the 4th only the 5th is accepted.
        if (!pedirPeriodo(periodo, {m_ultimoFechado.addDays(1), false, ontem(), true},
                          QStringLiteral("Fechamento Cancelado pelo usuário"), inicio, fim) ||
            !regra(inicio == m_ultimoFechado.addDays(1),
                   QStringLiteral("Os fechamentos diários devem ser realizados em ordem cronologica, o último dia "
                                  "fechado foi:") +
                       data(m_ultimoFechado) + QStringLiteral(", novos fechamentos a partir de:") +
                       data(m_ultimoFechado.addDays(1)) + QLatin1Char('.'),
                   DataInicialInvalida) ||
            !regra(fim <= ontem(),
                   QStringLiteral("É permitido fechar até ontem, data iguais a hoje ou futura não é permitido."),
                   DataFinalInvalida))
            return;
        // Read once from the dialog, so the choice holds for every day of the run.
        const bool ignorar = periodo.Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida().Value() == 1;
        for (QDateTime dia = inicio; dia <= fim; dia = dia.addDays(1)) {
            QString relatorio;
            // Worked out for each day, since a period can cross the end of a month: from the 30th
            // to the 2nd, only the month's last day gets true.
            const bool fimDoMes = ModuleVarnelo::EUltimoDiaDoMes(dia);
            if (rodarDia(tela, relatorio, [&] { return tela.fecharDia(dia, relatorio, ignorar, fimDoMes); }))
                continue;
            sistema().FecharConexao(rotulo(procedimento));
            tela.Mostrar();
            if (!relatorio.isEmpty())
                falhaDoDia(QStringLiteral("O Fechamento NÃO foi concluído com sucesso."), ErroNoFechamento, dia,
                           relatorio, {"Erro fechamento diário ", "Erro no fechamento diário de:"});
            // A failed day ends the run, since closing a later one would leave a gap. The days
            // closed before it remain closed.
            return;
        }
        informar(QStringLiteral("Fechamento concluído com sucesso."), QStringLiteral("Fechamento concluído"));
    });
    tela.Unload();
}

// A company that never closed a day has none to reopen.
void ComandosDoDia::mnuMovExclusaoFechamentoDiario_Click()
{
    const char* procedimento = "mnuMovExclusaoFechamentoDiario_Click";
    AbrirDia tela(&m_janela);
    comando(procedimento, [&] {
        if (!autorizado(usuario().FlEFecDiario_E))
            return;
        lerEmpresa(procedimento);
        // For a company without closings m_ultimoFechado holds a substitute date, which must not
        // be offered as a day to reopen. The flag is the only way to tell.
        if (!regra(!m_nuncaFechou, QStringLiteral("Não existe dia fechado para excluir o fechamento."),
                   DataInicialInvalida))
            return;
        PeriodoDiaMesAno periodo(&m_janela);
        QDateTime inicio, fim;
        // Here the end is locked to the last closed day and the start is free, so the user chooses
        // how far back to go.
        if (!pedirPeriodo(periodo, {m_ultimoFechado, true, m_ultimoFechado, false},
                          QStringLiteral("Cancelado pelo usuário"), inicio, fim) ||
            !regra(fim <= ontem(),
                   QStringLiteral("É permitido Abrir até ontem, data iguais a hoje ou futura não é permitido."),
                   DataFinalInvalida))
            return;
        // The latest day is reopened first, so the days still closed always form an unbroken run.
        // With the 8th closed last and a start on the 6th, the order is 8, 7, 6, and a failure on
        // the 7th leaves 6 and 7 to be dealt with.
        for (QDateTime dia = fim; dia >= inicio; dia = dia.addDays(-1)) {
            QString relatorio;
            if (rodarDia(tela, relatorio, [&] { return tela.abrirDia(dia, relatorio); }))
                continue;
            sistema().FecharConexao(rotulo(procedimento));
            tela.Mostrar();
            falhaDoDia(QStringLiteral("O Fechamento NÃO foi concluído com sucesso."), ErroNoFechamento, dia, relatorio,
                       {"Erro na exclusão fechamento diário ", "Erro na exclusão do fechamento diário de:"});
            return;
        }
        informar(QStringLiteral("Exclusão do fechamento concluída com sucesso."),
                 QStringLiteral("Exclusão de fechamento concluída"));
    });
    tela.Unload();
}

// Returns the condition itself, so that rules can be chained in an if. The message is built by the
// caller even when the rule holds.
bool ComandosDoDia::regra(bool cumprida, const QString& texto, const QString& titulo)
{
    if (!cumprida)
        CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, vbExclamation);
    return cumprida;
}

// The maps of each day under the wait window, whose cancel takes effect at
// the next day; a failed day ends the run naming the last day done.
void ComandosDoDia::mnuMovGeracaoMapaResumoECF_Click()
{
    const char* procedimento = "mnuMovGeracaoMapaResumoECF_Click";
    comando(procedimento, [&] {
        if (!autorizado(usuario().FlEFecDiario_I))
            return;
        lerEmpresa(procedimento);
        if (!haDiaEmAberto(QStringLiteral("Não há dia para gerar o mapa resumo ECF"),
                           QStringLiteral("Gerar Mapa Resumo ECF")))
            return;
        PeriodoDiaMesAno periodo(&m_janela);
        QDateTime inicio, fim;
        if (!pedirPeriodo(periodo, {m_ultimoFechado.addDays(1), true, ontem(), true},
                          QStringLiteral("Fechamento Cancelado pelo usuário"), inicio, fim))
            return;
        if (!regra(inicio > m_ultimoFechado,
                   QStringLiteral("Não é permitido gerar mapa resumo para dia fechado, o último dia fechado foi:") +
                       data(m_ultimoFechado) + QLatin1Char('.'),
                   DataInicialInvalida) ||
            !regra(fim <= ontem(),
                   QStringLiteral("É permitido gerar mapa resumo ECF até ontem, data iguais a hoje ou futura não é permitido."),
                   DataFinalInvalida))
            return;

        BOFecDiario fecDiario;
        fecDiario.setObBOSistema(&sistema());
        JanelaFormularioDialogo espera;
        espera.setLblMensagem(QStringLiteral("Iniciando ..."));
        espera.Show();
        // Integer division makes both coordinates 3.
        espera.move(50 / 15, 50 / 15);
        espera.setIc_MostrarBotaoCancelamento(true);
        // Declared outside the try because the handler needs it to name the last day done.
        QDateTime dia = inicio;
        try {
            for (; dia <= fim; dia = dia.addDays(1)) {
                espera.setLblMensagem(QStringLiteral("Gerando Mapa Resumo ECF de ") + data(dia));
                espera.Show();
                Relogio::atual().cederInterface();
                // The events let through just above are what allow a click on the cancel button to
                // be seen here. The test comes before the day's work, so the day before dia is the
                // last one finished.
                if (espera.Ic_Cancelar()) {
                    avisar(QStringLiteral("Geração de Mapa Resumo cancelada, tarefa realizada até dia: ") +
                           data(dia.addDays(-1)));
                    return;
                }
                // IncluirMapaResumoECF takes no arguments; the company and the day reach it
                // through this value object, so they are set before each call.
                fecDiario.ObVO().Cd_PessoaUsuaria = empresa().ObVO().Cd_PessoaUsuaria();
                fecDiario.ObVO().Dt_FecDiario = dia;
                sistema().AbrirConexao(rotulo(procedimento));
                // A plain false is turned into an exception so that it shares the path of real
                // errors: the handler reports it, and comando later closes the connection left
                // open here.
                if (!fecDiario.IncluirMapaResumoECF())
                    throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Erro na inclusão automática do Mapa Resumo ECF"),
                               rotulo(procedimento));
                sistema().FecharConexao(rotulo(procedimento));
            }
        } catch (...) {
            relatarFalha(procedimento);
            // If the run starts on the 5th and fails on the 7th, dia is still the 7th and the
            // message names the 6th. The return then skips the success box.
            avisar(QStringLiteral("Geração de Mapa Resumo concluída com erro, tarefa realizada até dia: ") +
                   data(dia.addDays(-1)));
            return;
        }
        informar(QStringLiteral("Geração de Mapa Resumo concluída com sucesso."), QStringLiteral("Fechamento concluído"));
    });
}

// Today's reconciliation of every pipe system first; the book continues
// from its last day.
void ComandosDoDia::mnuLmcInclusao_Click()
{
    const char* procedimento = "mnuLmcInclusao_Click";
    GerarLmc tela(&m_janela);
    comando(procedimento, [&] {
        if (!autorizado(usuario().FlEFecDiario_I))
            return;
        sistema().AbrirConexao(rotulo(procedimento));
        empresa().Consultar();
        // Yesterday plus one is today at midnight, without the time of day.
        db::Recordset conciliacao = empresa().rsConciliacaoEstoqueSisTubulacao(ontem().addDays(1));
        sistema().FecharConexao(rotulo(procedimento));
        // The rows are walked after the connection was closed, so the recordset must stay readable
        // without it. One row with a zero quantity stops the command; an empty recordset passes.
        for (; !conciliacao.Eof(); conciliacao.MoveNext())
            if (conciliacao.valor(QStringLiteral("Qt_Conciliacao")).paraLong() == 0) {
                CaixaMensagem::atual().mostrar(QStringLiteral("Antes de gerar o LMC é necessário fazer conciliação dos "
                                                              "estoques dos tanques de combustível"),
                                               QStringLiteral("Fazer conciliação dos tanques"), vbOKOnly, vbCritical);
                return;
            }
        const QDateTime ultimo = ultimoDiaDoLivro(procedimento);
        // With yesterday on the 9th, a book that reaches the 9th gives 10 > 9 and stops. One that
        // reaches the 8th gives 9 > 9, which is false, and the 9th can be generated.
        if (ultimo.addDays(1) > ontem()) {
            CaixaMensagem::atual().mostrar(QStringLiteral("Lmc já foi gerado até ") + data(ultimo),
                                           QStringLiteral("Lmc já foi gerado"), vbOKOnly, vbCritical);
            return;
        }
        PeriodoDiaMesAno periodo(&m_janela);
        QDateTime inicio, fim;
        if (!pedirPeriodo(periodo, {ultimo.addDays(1), false, ontem(), true},
                          QStringLiteral("Fechamento Cancelado pelo usuário"), inicio, fim) ||
            !regra(inicio == ultimo.addDays(1),
                   QStringLiteral("O LMC deve ser gerado em ordem cronologica, o último dia fechado foi:") +
                       data(ultimo) + QStringLiteral(", novos fechamentos a partir de:") + data(ultimo.addDays(1)) +
                       QLatin1Char('.'),
                   DataInicialInvalida) ||
            !regra(fim <= ontem(),
                   QStringLiteral("É permitido gerar LMC até ontem, data iguais a hoje ou futura não é permitido."),
                   DataFinalInvalida))
            return;
        for (QDateTime dia = inicio; dia <= fim; dia = dia.addDays(1)) {
            QString relatorio;
            const bool gerou = rodarDia(tela, relatorio, [&] { return tela.gerarLmc(dia, relatorio); });
            sistema().FecharConexao(rotulo(procedimento));
            tela.Mostrar();
            // A day can succeed and still bring a report, which is shown with Yes as the default.
            // No ends the run without the final message, and the pages already generated stay.
            if (gerou && !relatorio.isEmpty() &&
                !perguntar(QStringLiteral("LMC Gerado com sucesso.") + crlf2 + relatorio + crlf2 +
                               QStringLiteral("Deseja continuar?"),
                           ErroNoFechamento, vbInformation, vbDefaultButton1))
                return;
            if (gerou)
                continue;
            if (!relatorio.isEmpty())
                falhaDoDia(QStringLiteral("O LMC NÃO foi Gerado com sucesso."), ErroNoFechamento, dia, relatorio,
                           {"Erro fechamento diário ", "Erro no fechamento diário de:"});
            return;
        }
        informar(QStringLiteral("LMC Gerado com sucesso."), QStringLiteral("Fechamento concluído"));
    });
    tela.Unload();
}

// Only days after the last closed day lose their pages.
void ComandosDoDia::mnuLmcExclusao_Click()
{
    // This label differs from the method's name, and it is the one that appears in error reports
    // and connection labels.
    const char* procedimento = "mnuMovExclusaoLmc_Click";
    ExcluirLmc tela(&m_janela);
    comando(procedimento, [&] {
        if (!autorizado(usuario().FlEFecDiario_E))
            return;
        lerEmpresa(procedimento);
        const QDateTime ultimo = ultimoDiaDoLivro(procedimento);
        PeriodoDiaMesAno periodo(&m_janela);
        QDateTime inicio, fim;
        if (!pedirPeriodo(periodo, {ultimo, true, ultimo, false}, QStringLiteral("Cancelado pelo usuário"), inicio,
                          fim) ||
            !regra(fim <= ontem(),
                   QStringLiteral("É permitido Abrir até ontem, data iguais a hoje ou futura não é permitido."),
                   DataFinalInvalida))
            return;
        // The company is read again because the dialog may have stayed open for a long time, and a
        // day closed meanwhile must count in the rule below.
        lerEmpresa(procedimento);
        if (!regra(inicio > m_ultimoFechado,
                   QStringLiteral("Já foi feito fechamento diário até:") + data(m_ultimoFechado) +
                       QStringLiteral(", não é permitido excluir LMC depois do dia ter sido fechado, para excluir o "
                                      "LMC exclua o fechamento primeiro."),
                   DataInicialInvalida))
            return;
        // Pages go from the last one backwards, so the remaining book has no hole and
        // ultimoDiaDoLivro still gives the right day to continue from.
        for (QDateTime dia = fim; dia >= inicio; dia = dia.addDays(-1)) {
            QString relatorio;
            if (rodarDia(tela, relatorio, [&] { return tela.excluirLmc(dia, relatorio); }))
                continue;
            tela.Mostrar();
            sistema().FecharConexao(rotulo(procedimento));
            perguntar(QStringLiteral("A exclusão do LMC NÃO foi concluído com sucesso.") + crlf2 + relatorio,
                      ErroNoFechamento, vbQuestion, vbDefaultButton2);
            return;
        }
        sistema().FecharConexao(rotulo(procedimento));
        informar(QStringLiteral("Exclusão do LMC concluída com sucesso."),
                 QStringLiteral("Exclusão de fechamento concluída"));
    });
    tela.Unload();
}

// From the day after the last closed day, as stored: a company that never
// closed a day has its whole ledger recomputed.
void ComandosDoDia::mnuFerramentasRecalcularEstoque_Click()
{
    const QString procedimento = QStringLiteral("mnuFerramentasRecalcularEstoque_Click");
    // Kept outside the try so that the handler can add whatever result text was gathered before
    // the failure.
    QString Ds_Resultado;
    try {
        ModuleVarnelo::ConsultarEmpresaUsuaria();
        BOFecDiario fecDiario;
        fecDiario.setObBOSistema(&sistema());
        fecDiario.ObVO().Cd_PessoaUsuaria = empresa().ObVO().Cd_PessoaUsuaria();
        const QDateTime inicio = Data::semHora(empresa().ObVO().Dt_UltimoFechamento).addDays(1);
        if (fecDiario.VerificarTodosProdutosVendidosEAtualizarEstoque(inicio, Ds_Resultado))
            informar(QStringLiteral("Estoque atualizado com sucesso!"), QStringLiteral("Estoque atualizado"));
        else
            CaixaMensagem::atual().mostrar(QStringLiteral("Erro na atualização do estoque."),
                                           QStringLiteral("Erro na atualização"), vbOKOnly, vbCritical);
    } catch (...) {
        // This command does its own handling instead of using comando, because the logged
        // description must also carry Ds_Resultado.
        const Erro e = Erro::atual();
        if (e.numero() == ErroEdicao::TelaDescarregada)
            return;
        GravadorDeLogDeErros& gravador = ModuleVarnelo::gravador();
        gravador.GravaLogEMostraErro(e.numero(), e.descricao() + QLatin1Char(' ') + Ds_Resultado,
                                     e.fonte() + QStringLiteral(", ") + Janela + QLatin1Char('.') + procedimento,
                                     procedimento, true, gravador.NomeArquivoLog(), false, true);
    }
}

BOSistema& ComandosDoDia::sistema()
{
    return ModuleVarnelo::ObBOSistema();
}

// The one shared company object: a Consultar in any command changes what the others read from it.
BOEmpresaUsuaria& ComandosDoDia::empresa()
{
    return sistema().ObBOEmpresaUsuaria();
}

QDateTime ComandosDoDia::ontem()
{
    // The clock is read at each call, so a run that passes midnight sees the limit move. At 14:30
    // on the 10th the result is the 9th at 00:00.
    return Data::semHora(Relogio::atual().agora()).addDays(-1);
}

QString ComandosDoDia::rotulo(const char* procedimento)
{
    return Janela + QLatin1Char('.') + QLatin1String(procedimento);
}

QString ComandosDoDia::data(const QDateTime& dia)
{
    return FormatoBR::data(dia, QStringLiteral("dd/mm/yyyy"));
}
