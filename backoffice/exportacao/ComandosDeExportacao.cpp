/*
 * Runs the export menu entries, each inside comando, which passes the body to the shared error
 * recorder under the entry's own name. The monthly exports share doMes, a template that takes the
 * export class and the member function to run; the product export needs no period and does its own
 * short set-up. The chosen path travels through m_dialogo.FileName, so escolherArquivo must
 * succeed before an export object is filled. A cancelled dialog ends the command without a
 * message.
 */
#include "ComandosDeExportacao.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "BPExportacaoGam.h"
#include "BPExportacaoProdutos.h"
#include "BPExportacaoSintegra.h"
#include "CaixaMensagem.h"
#include "CommonDialog.h"
#include "ConexaoAberta.h"
#include "DTPicker.h"
#include "Data.h"
#include "FormatoBR.h"
#include "GravadorDeLogDeErros.h"
#include "ModuleVarnelo.h"
#include "PeriodoDiaMesAno.h"
#include "VOEmpresaUsuaria.h"
#include "VOUsuario.h"

namespace {

const QString Janela = QStringLiteral("Principal");
const QString Concluida = QStringLiteral("Exportação concluída");

void avisar(const QString& texto, const QString& titulo)
{
    CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, vbExclamation);
}

QString dia(const QDateTime& data)
{
    return FormatoBR::data(data, QStringLiteral("dd/mm/yyyy"));
}

// A day after the company's last closed one, as the database holds it now.
bool depoisDoFechamento(const char* procedimento, const QDateTime& dia)
{
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    ConexaoAberta conexao(sistema.ObVO(), Janela + QLatin1Char('.') + QLatin1String(procedimento));
    // Reads the company row again, so a closing recorded elsewhere since the last read counts.
    sistema.ObBOEmpresaUsuaria().Consultar(false);
    conexao.fechar();
    // Times are dropped on both sides, so the last closed day itself passes: with 29/02/2024
    // closed, 29/02/2024 gives false and 01/03/2024 gives true.
    return Data::semHora(dia) > Data::semHora(sistema.ObBOEmpresaUsuaria().ObVO().Dt_UltimoFechamento);
}

}  // namespace

ComandosDeExportacao::ComandosDeExportacao(QWidget& janela, CommonDialog& dialogo)
    : m_janela(janela)
    , m_dialogo(dialogo)
{
}

template <class F>
void ComandosDeExportacao::comando(const char* procedimento, F&& corpo)
{
    ModuleVarnelo::gravador().protegerNaJanela(Janela, QString::fromUtf8(procedimento), std::forward<F>(corpo));
}

bool ComandosDeExportacao::escolherArquivo(const QString& titulo)
{
    m_dialogo.Filter = QStringLiteral("Arquivos texto|*.txt");
    m_dialogo.DialogTitle = titulo;
    m_dialogo.ShowSave();
    // An empty name is the only sign of a cancel; a chosen one stays in the dialog for the caller
    // to read.
    return !m_dialogo.FileName.isEmpty();
}

// Reached only when the export returns. An exception goes past it to comando's handler, so a
// raised error does not also get this closing box.
void ComandosDeExportacao::concluida(bool escrito)
{
    if (escrito)
        CaixaMensagem::atual().mostrar(QStringLiteral("Exportação concluída com sucesso!"), Concluida, vbOKOnly,
                                       vbInformation);
    else
        avisar(QStringLiteral("Exportação concluída com erro!"), Concluida);
}

template <class Exportacao>
void ComandosDeExportacao::doMes(const char* procedimento, const QString& arquivo, Tp_BytesimNao Ic_Retificacao,
                                 bool exigirFechamento, bool (Exportacao::*exportar)())
{
    comando(procedimento, [&] {
        PeriodoDiaMesAno periodo(&m_janela);
        periodo.MostrarModal();
        if (periodo.Fl_Cancelado)
            return;
        const QDateTime inicio = periodo.Dt_Inicial()->Value();
        const QDateTime fim = periodo.Dt_Final()->Value();
        const QString mes = QStringLiteral("mmyyyy");
        // Month and year are compared together as text: 01/03/2023 and 01/03/2024 give 032023 and
        // 032024 and are refused, though both are in March.
        if (FormatoBR::data(inicio, mes) != FormatoBR::data(fim, mes)) {
            avisar(QStringLiteral("O mês e ano final tem que ser igual ao mes e ano inicial"),
                   QStringLiteral("Erro na seleção do Periodo"));
            return;
        }
        // The period's end is the date tested. When exigirFechamento is false the && stops here
        // and the database is not read.
        if (exigirFechamento && depoisDoFechamento(procedimento, fim)) {
            avisar(QStringLiteral("Antes de gerar o SINTEGRA é necessário fechar o dia."),
                   QStringLiteral("Fechamento diário obrigatório"));
            return;
        }
        if (!escolherArquivo(QStringLiteral("Salvar %1 (Período %2 A %3)").arg(arquivo, dia(inicio), dia(fim))))
            return;
        // Any class given to doMes must offer a default constructor and these setters, since the
        // template calls them by name.
        Exportacao exportacao;
        exportacao.setObBOSistema(&ModuleVarnelo::ObBOSistema());
        exportacao.setIc_Retificacao(Ic_Retificacao);
        exportacao.setDs_Caminho(m_dialogo.FileName);
        exportacao.setNm_Funcionario(ModuleVarnelo::ObBOUsuario().ObVO().Nm_Usuario);
        exportacao.setDt_Inicial(inicio);
        exportacao.setDt_Final(fim);
        concluida((exportacao.*exportar)());
    });
}

void ComandosDeExportacao::mnuExpFisProdutos_Click()
{
    comando("mnuExpFisProdutos_Click", [&] {
        if (!escolherArquivo(QStringLiteral("Exportação de produtos")))
            return;
        BPExportacaoProdutos exportacao;
        exportacao.setObBOSistema(&ModuleVarnelo::ObBOSistema());
        exportacao.setDs_Caminho(m_dialogo.FileName);
        concluida(exportacao.ExportaProdutos());
    });
}

void ComandosDeExportacao::mnuExpFisGAM_Click()
{
    doMes("mnuExpFisGAM_Click", QStringLiteral("GAM"), Nao, false, &BPExportacaoGam::ExportaGAM);
}

// The closed-day check applies to this edition alone; the rectifying one passes sim and skips it.
void ComandosDeExportacao::mnuExpFisSintegraInicial_Click()
{
    doMes("mnuExpFisSintegraInicial_Click", QStringLiteral("Sintegra"), Nao, true,
          &BPExportacaoSintegra::ExportaSintegra);
}

void ComandosDeExportacao::mnuExpFisSintegraRetificacao_Click()
{
    doMes("mnuExpFisSintegraRetificacao_Click", QStringLiteral("Sintegra"), sim, false,
          &BPExportacaoSintegra::ExportaSintegra);
}
