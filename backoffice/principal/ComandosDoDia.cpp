#include "ComandosDoDia.h"

#include "BOEmpresaUsuaria.h"
#include "BOFecDiario.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "CaixaMensagem.h"
#include "Data.h"
#include "EditingErrors.h"
#include "Erro.h"
#include "FormatoBR.h"
#include "GravadorDeLogDeErros.h"
#include "JanelaFormularioDialogo.h"
#include "ModuleVarnelo.h"
#include "PeriodoDiaMesAno.h"
#include "DTPicker.h"
#include "Relogio.h"
#include "VOEmpresaUsuaria.h"
#include "VOFecDiario.h"
#include "VOUsuario.h"

namespace {

const QString Janela = QStringLiteral("Principal");
const QString Cancelado = QStringLiteral("Cancelado");
const QString DataInicialInvalida = QStringLiteral("Data inicial inválida");
const QString DataFinalInvalida = QStringLiteral("Data final inválida");

void informar(const QString& texto, const QString& titulo)
{
    CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, vbInformation);
}

void avisar(const QString& texto)
{
    CaixaMensagem::atual().mostrar(texto, ModuleVarnelo::TituloAplicacao, vbOKOnly, vbExclamation);
}

QDateTime diaDe(const DTPicker& picker)
{
    return Data::semHora(picker.Value());
}

}  // namespace

ComandosDoDia::ComandosDoDia(QWidget& janela) : m_janela(janela) {}

template <class F>
void ComandosDoDia::comando(const char* procedimento, F&& corpo)
{
    try {
        corpo();
    } catch (...) {
        relatarFalha(procedimento);
    }
    semPropagarFalha([&] { sistema().FecharConexao(rotulo(procedimento)); });
}

void ComandosDoDia::relatarFalha(const char* procedimento)
{
    if (Erro::atual().numero() != ErroEdicao::TelaDescarregada)
        ModuleVarnelo::gravador().relatarNaJanela(Janela, QString::fromUtf8(procedimento));
}

bool ComandosDoDia::autorizado(Fl_OpcaoSenhaEnum direito)
{
    if (direito == Fl_OpcaoPermitida)
        return true;
    CaixaMensagem::atual().mostrar(QStringLiteral("Você não está autorizado a realizar esse procedimento"),
                                   QStringLiteral("Procedimento não autorizado"), vbOKOnly, vbExclamation);
    return false;
}

void ComandosDoDia::lerEmpresa(const char* procedimento)
{
    sistema().AbrirConexao(rotulo(procedimento));
    empresa().Consultar();
    m_ultimoFechado = Data::semHora(empresa().ObVO().Dt_UltimoFechamento);
    if (Data::ehZero(m_ultimoFechado)) {
        const QDateTime primeiro = empresa().ObterDataPrimeiroMovimento();
        m_ultimoFechado = (Data::ehZero(primeiro) ? ontem() : primeiro).addDays(-1);
    }
    sistema().FecharConexao(rotulo(procedimento));
}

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
        if (!autorizado(ModuleVarnelo::ObBOUsuario().ObVO().FlEFecDiario_I))
            return;
        lerEmpresa(procedimento);
        PeriodoDiaMesAno periodo(&m_janela);
        periodo.Load();
        periodo.Dt_Inicial()->setValue(m_ultimoFechado.addDays(1));
        periodo.Dt_Final()->setValue(ontem());
        periodo.MostrarModal();
        if (periodo.Fl_Cancelado) {
            informar(QStringLiteral("Fechamento Cancelado pelo usuário"), Cancelado);
            return;
        }
        if (periodo.Ic_ErroValidacao)
            return;
        const QDateTime inicio = diaDe(*periodo.Dt_Inicial());
        const QDateTime fim = diaDe(*periodo.Dt_Final());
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
        espera.move(50 / 15, 50 / 15);
        espera.setIc_MostrarBotaoCancelamento(true);
        QDateTime dia = inicio;
        try {
            for (; dia <= fim; dia = dia.addDays(1)) {
                espera.setLblMensagem(QStringLiteral("Gerando Mapa Resumo ECF de ") + data(dia));
                espera.Show();
                Relogio::atual().cederInterface();
                if (espera.Ic_Cancelar()) {
                    avisar(QStringLiteral("Geração de Mapa Resumo cancelada, tarefa realizada até dia: ") +
                           data(dia.addDays(-1)));
                    return;
                }
                fecDiario.ObVO().Cd_PessoaUsuaria = empresa().ObVO().Cd_PessoaUsuaria();
                fecDiario.ObVO().Dt_FecDiario = dia;
                sistema().AbrirConexao(rotulo(procedimento));
                if (!fecDiario.IncluirMapaResumoECF())
                    throw Erro(ErroNumero::RegraDeNegocio, QStringLiteral("Erro na inclusão automática do Mapa Resumo ECF"),
                               rotulo(procedimento));
                sistema().FecharConexao(rotulo(procedimento));
            }
        } catch (...) {
            relatarFalha(procedimento);
            avisar(QStringLiteral("Geração de Mapa Resumo concluída com erro, tarefa realizada até dia: ") +
                   data(dia.addDays(-1)));
            return;
        }
        informar(QStringLiteral("Geração de Mapa Resumo concluída com sucesso."), QStringLiteral("Fechamento concluído"));
    });
}

// From the day after the last closed day, as stored: a company that never
// closed a day has its whole ledger recomputed.
void ComandosDoDia::mnuFerramentasRecalcularEstoque_Click()
{
    const QString procedimento = QStringLiteral("mnuFerramentasRecalcularEstoque_Click");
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

BOEmpresaUsuaria& ComandosDoDia::empresa()
{
    return sistema().ObBOEmpresaUsuaria();
}

QDateTime ComandosDoDia::ontem()
{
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
