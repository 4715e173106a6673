#include "ComandosFiscais.h"

#include "BOAtividadeEconomica.h"
#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BPAbrirDia.h"
#include "CaixaMensagem.h"
#include "Caminhos.h"
#include "ConexaoAberta.h"
#include "Currency.h"
#include "Data.h"
#include "Erro.h"
#include "ErrosMelvane.h"
#include "FormatoBR.h"
#include "FormularioDialogo.h"
#include "GravadorDeLogDeErros.h"
#include "ImpressoraFiscal.h"
#include "Relogio.h"
#include "VOAtividadeEconomica.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "Variant.h"
#include "registroTEF.h"
#include "registroTecBan.h"

#include <QFile>

namespace {

const QString Tela = QStringLiteral("CupomFiscal");
constexpr int32_t ErroDeConferencia = ErroNumero::hr(0x800405F2);
constexpr int LarguraDaSerieImpressa = 15;
const QString FormatoGT = QStringLiteral("###,###,###,##0.00");
const QString SuporteTecnico =
    QStringLiteral(" consequentemente nao e permitido nenhuma operacao. Solicite intervencao do suporte técnico.");

QString rotulo(const char* membro)
{
    return Tela + QLatin1Char('.') + QLatin1String(membro);
}

[[noreturn]] void recusarConferencia(const QString& mensagem)
{
    throw Erro(ErroDeConferencia, mensagem, rotulo("ConfereSerieEGTdoECF"));
}

// The models whose printer reports only the first 15 characters of a longer
// registered serial.
bool serieCortada(NmModeloECFEnum modelo)
{
    return modelo == ModeloECFBematechMp25Fi || modelo == ModeloECFBematechMP2000FITH;
}

// The models that keep no detail memory to download.
bool semMemoriaDeFita(NmModeloECFEnum modelo)
{
    switch (modelo) {
    case ModeloECFBematechMP20FI:
    case ModeloECFBematechMP20FI2:
    case ModeloECFBematechMp25Fi:
    case ModeloECFDarumaFS345:
    case ModeloItautecECFIF3EII:
        return true;
    default:
        return false;
    }
}

// The wait dialog of a long printer command, shown while it lives.
std::unique_ptr<FormularioDialogo> mostrarEspera(const QString& mensagem)
{
    std::unique_ptr<FormularioDialogo> dialogo = FormularioDialogo::criar();
    dialogo->setLblMensagem(mensagem);
    dialogo->Show();
    return dialogo;
}

// The reply a card manager left pending (its Windows path) undone by its
// client; true at once when there is none.
template <class Registro, class Cliente>
bool desfazerPendente(Cliente& cliente, ImpressoraFiscal& impressora, const QString& resposta)
{
    if (!QFile::exists(Caminhos::doWindows(resposta)))
        return true;
    Registro registro;
    int32_t inativo = 0;
    return cliente.NCN(&impressora, registro, &inativo);
}

}  // namespace

ComandosFiscais::ComandosFiscais(BOSistema& ObBOSistema, BOAtividadeEconomica& ObBOAtividadeEconomica,
                                 ImpressoraFiscal& mObBOImpressora, BOCupomFiscal& mObBOCupomFiscal,
                                 GravadorDeLogDeErros& gravador)
    : m_sistema(ObBOSistema),
      m_atividade(ObBOAtividadeEconomica),
      m_impressora(mObBOImpressora),
      m_cupom(&mObBOCupomFiscal),
      m_gravador(gravador),
      mDt_UltimaAberturaDia(Data::zero())
{
    m_ecf.setObBOSistema(&m_sistema);
    m_tef.setObBOSistema(&m_sistema);
    m_tecBan.setObBOSistema(&m_sistema);
}

QDateTime ComandosFiscais::hoje() const
{
    return Data::semHora(Relogio::atual().agora());
}

bool ComandosFiscais::relatar(const char* membro, const std::function<void()>& corpo)
{
    try {
        corpo();
        return true;
    } catch (...) {
        const Erro e = Erro::atual();
        const VOCupomFiscal& cupom = m_cupom->ObVO();
        const QString fonte = e.fonte() + QStringLiteral(", ") + rotulo(membro) + QStringLiteral("(Cupom:")
                              + QString::number(cupom.No_CupomFiscal) + QStringLiteral(" ECF:")
                              + QString::number(cupom.No_Impressora) + QLatin1Char(')');
        m_gravador.GravaLogEMostraErro(e.numero(), e.descricao(), fonte, QLatin1String(membro), true,
                                       m_gravador.NomeArquivoLog(), false, true);
        return false;
    }
}

void ComandosFiscais::mostrarConcluido(const QString& texto, const QString& titulo, const QString& caminho)
{
    CaixaMensagem::atual().mostrar(texto + QStringLiteral("\r\n") + caminho, titulo, vbOKOnly, vbInformation);
}

void ComandosFiscais::lerRegistroDaImpressora(const char* membro)
{
    VOECF& registro = m_ecf.ObVO();
    registro.Cd_PessoaUsuaria = m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    registro.No_Impressora = m_No_CheckOut;
    ConexaoAberta conexao(m_sistema.ObVO(), rotulo(membro));
    m_ecf.Consultar(false);
    conexao.fechar();
}

bool ComandosFiscais::ConfereSerieEGTdoECF()
{
    return protegerMembroBO(&m_sistema, "CupomFiscal", "ConfereSerieEGTdoECF", [&] {
        VOECF& registro = m_ecf.ObVO();
        registro.Cd_PessoaUsuaria = m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        registro.No_Impressora = m_impressora.No_CheckOut();
        m_sistema.AbrirConexao(rotulo("ConfereSerieEGTdoECF"));
        m_ecf.Consultar(false);

        // The settings follow the record before anything is compared.
        VOSistema& ajustes = m_sistema.ObVO();
        QString cifrada = registro.No_SerieCriptografadaBLOWFISH;
        const QString decifrada = m_sistema.Desencriptar(cifrada);
        ajustes.No_Ecf = registro.No_Impressora;
        ajustes.No_Serie = decifrada;
        ajustes.Cd_ModeloECF = registro.Cd_ModeloECF;
        m_sistema.Salvar();
        m_sistema.FecharConexao(rotulo("ConfereSerieEGTdoECF"));

        if (registro.No_Serie != decifrada)
            recusarConferencia(QStringLiteral("O número de Série do ECF está inconsistente, criptografado:") + decifrada
                               + QStringLiteral(", descriptografado:") + registro.No_Serie + SuporteTecnico);

        const QString instalada = ajustes.No_Serie.trimmed();
        const QString configurada = m_impressora.No_SerieFabricacao().trimmed();
        const QString comparada =
            serieCortada(ajustes.Cd_ModeloECF) ? instalada.left(LarguraDaSerieImpressa) : instalada;
        if (comparada != configurada)
            recusarConferencia(QStringLiteral("A impressora de cupom fiscal foi substituida, impressora instalada:")
                               + instalada + QStringLiteral(", impressora configurada:") + configurada
                               + SuporteTecnico);

        const Currency gtDaImpressora = m_impressora.Vl_GTotal();
        const Currency gtDoRegistro = registro.Vl_GTotal();
        if (gtDaImpressora != gtDoRegistro) {
            const bool aceitaDosCupons =
                m_sistema.ObBOEmpresaUsuaria().ObVO().Ic_ConfirmarDiferencaGtEcfEmCupons;
            if (!aceitaDosCupons || gtDaImpressora != m_ecf.ObterGTotalDeCupons())
                recusarConferencia(QStringLiteral("O Valor do GT não confere, no ECF consta:")
                                   + FormatoBR::numero(gtDaImpressora, FormatoGT)
                                   + QStringLiteral(", no banco de dados consta:")
                                   + FormatoBR::numero(gtDoRegistro, FormatoGT)
                                   + QStringLiteral(". Clique em cancelar e solicite intervencao do suporte técnico."));
        }
        return true;
    });
}

void ComandosFiscais::AbrirDia()
{
    relancarComFonte("CupomFiscal", "AbrirDia", [&] {
        BPAbrirDia processo;
        processo.setObBOSistema(&m_sistema);
        const std::unique_ptr<FormularioDialogo> espera = mostrarEspera(QStringLiteral("Abrindo Dia"));
        const QDateTime dia = hoje();
        if (dia != mDt_UltimaAberturaDia) {
            abrirDiaNaImpressoraENoBanco(processo);
            AbrirMes();
            imprimirRelatorioDeAbertura();
            mDt_UltimaAberturaDia = dia;
        }
        espera->Hide();
    });
}

void ComandosFiscais::abrirDiaNaImpressoraENoBanco(BPAbrirDia& processo)
{
    m_impressora.AbrirDia();
    ConexaoAberta conexao(m_sistema.ObVO(), rotulo("AbrirDia"));
    Tp_EdicaoEnum No_TipoEdicaoReducaoZ = Tp_EdicaoOmitido;
    processo.AbrirDia(m_sistema, m_ecf, m_impressora, *m_cupom, No_TipoEdicaoReducaoZ);
    conexao.fechar();
}

void ComandosFiscais::imprimirRelatorioDeAbertura()
{
    if (!m_atividade.ObVO().Ic_VendeCombustiveis) {
        m_impressora.ImprimirLeituraX();
        return;
    }
    if (m_impressora.Ic_UltimaReducaoZAutomatica())
        return;
    ConexaoAberta conexao(m_sistema.ObVO(), rotulo("AbrirDia"));
    ImprimirVolumeCombustivelVendidoDiaAnterior();
    conexao.fechar();
}

void ComandosFiscais::FecharDia()
{
    relancarComFonte("CupomFiscal", "FecharDia", [&] {
        const QDateTime movimento = Data::semHora(m_impressora.Dt_Movimento());
        const QString pergunta =
            movimento == hoje()
                ? QStringLiteral("Tem certeza que deseja imprimir redução Z, esse procedimento fecha o movimento de "
                                 "hoje, ou seja, não será possível nenhum novo movimento.")
                : QStringLiteral("Tem certeza que deseja imprimir redução Z, esse procedimento fecha o movimento "
                                 "de:")
                      + FormatoBR::data(movimento, QStringLiteral("dd/mm/yyyy"))
                      + QStringLiteral(" , ou seja, não será possível novo movimento.");
        if (CaixaMensagem::atual().mostrar(pergunta, QStringLiteral("Imprimir Redução Z"), vbYesNo, vbQuestion,
                                           vbDefaultButton2)
            != vbYes)
            return;
        BPAbrirDia processo;
        processo.setObBOSistema(&m_sistema);
        const std::unique_ptr<FormularioDialogo> espera = mostrarEspera(QStringLiteral("Fechando Dia"));
        ConexaoAberta conexao(m_sistema.ObVO(), rotulo("FecharDia"));
        QString Ds_MensagemErro;
        processo.FecharDia(m_sistema, m_ecf, m_impressora, Ds_MensagemErro);
        conexao.fechar();
        espera->Hide();
    });
}

void ComandosFiscais::AbrirMes()
{
    const std::unique_ptr<FormularioDialogo> espera = mostrarEspera(QStringLiteral("Abrindo Mês"));
    relatar("AbrirMes", [&] {
        lerRegistroDaImpressora("AbrirMes");
        const QDateTime ultimo = m_ecf.DataUltimoMovimento();
        const QDateTime fim = hoje();
        if (Data::ehZero(ultimo)
            || (ultimo.date().month() == fim.date().month() && ultimo.date().year() == fim.date().year()))
            return;
        const QDateTime inicio = Data::civil(QDate(ultimo.date().year(), ultimo.date().month(), 1));
        ImprimirLeituraMemoriaFiscalPorData(inicio, fim);
        const VOECF& registro = m_ecf.ObVO();
        if (semMemoriaDeFita(registro.Cd_ModeloECF))
            return;
        const QString impressora = FormatoBR::numero(double(registro.No_Impressora), QStringLiteral("000"));
        const QString periodo = QStringLiteral("\\Fiscal\\ECF\\MFD\\ECF") + impressora + QStringLiteral("PERIODO")
                                + FormatoBR::data(inicio, QStringLiteral("dd-mm-yy")) + QLatin1Char('A')
                                + FormatoBR::data(fim, QStringLiteral("dd-mm-yy"));
        const QString pasta = m_sistema.ObVO().Ds_PathArquivos;
        FazerDownloadEFormatarMFDPorData(inicio, fim, Caminhos::juntar(pasta, periodo + QStringLiteral(".mfd")),
                                         Caminhos::juntar(pasta, periodo + QStringLiteral(".txt")), true, false);
        FazerDownloadMF(Caminhos::juntar(pasta, QStringLiteral("\\Fiscal\\ECF\\MF\\ECF") + impressora
                                                    + QStringLiteral("EM")
                                                    + FormatoBR::data(fim, QStringLiteral("dd-mm-yy"))
                                                    + QStringLiteral(".mf")),
                        false, false);
    });
    espera->Hide();
}

void ComandosFiscais::ImprimirVolumeCombustivelVendidoDiaAnterior()
{
    try {
        lerRegistroDaImpressora("ImprimirVolumeCombustivelVendidoDiaAnterior");
        const QDateTime ultimo = m_ecf.DataUltimoMovimento();
        if (!Data::ehZero(ultimo))
            m_impressora.ImprimirVolumeCombustivelVendido(ultimo, ultimo, m_sistema);
    } catch (...) {
        Erro e = Erro::atual();
        e.acrescentarFonte(QStringLiteral(" ->") + rotulo("ImprimirVolumeCombustivelVendidoDiaAnterior"));
        throw e;
    }
}

void ComandosFiscais::ImprimirLeituraMemoriaFiscalPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    relatar("ImprimirLeituraMemoriaFiscalPorData", [&] {
        QString completa = QStringLiteral("c");
        m_impressora.ImprimirLeituraMemoriaFiscalPorData(Dt_Inicial, Dt_Final, completa);
    });
}

void ComandosFiscais::FazerDownloadEFormatarMFDPorData(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                       const QString& Ds_CaminhoENomeArquivoOrigem,
                                                       const QString& Ds_CaminhoENomeArquivoDestino,
                                                       bool Ic_AssinarDigitalmente, bool Ic_MostrarMensagemConcluido)
{
    relatar("FazerDownloadEFormatarMFDPorData", [&] {
        const int32_t usuario = Variant(m_impressora.No_OrdemUsuario()).paraLong();
        QString origem = Ds_CaminhoENomeArquivoOrigem;
        QString destino = Ds_CaminhoENomeArquivoDestino;
        m_impressora.FazerDownloadEFormatarMFDPorData(Dt_Inicial, Dt_Final, origem, destino, usuario,
                                                      Ic_AssinarDigitalmente);
        if (Ic_MostrarMensagemConcluido)
            mostrarConcluido(QStringLiteral("'Espelho MFD' gravado com sucesso em "), QStringLiteral("Concluído"),
                             Ds_CaminhoENomeArquivoDestino);
    });
}

void ComandosFiscais::FazerDownloadMF(const QString& Ds_CaminhoENomeArquivoDestino, bool Ic_AssinarDigitalmente,
                                      bool Ic_MostrarMensagemConcluido)
{
    relatar("FazerDownloadMF", [&] {
        QString destino = Ds_CaminhoENomeArquivoDestino;
        m_impressora.DownloadMF(destino, Ic_AssinarDigitalmente);
        if (Ic_MostrarMensagemConcluido)
            mostrarConcluido(QStringLiteral("'Espelho MFD' gravado com sucesso em "), QStringLiteral("Concluído"),
                             Ds_CaminhoENomeArquivoDestino);
    });
}

bool ComandosFiscais::ContinuaProcessamentoTEFAndamento()
{
    bool resultado = false;
    relatar("ContinuaProcessamentoTEFAndamento", [&] {
        resultado = desfazerPendente<registroTEF>(m_tef, m_impressora, QStringLiteral("C:\\tef_dial\\resp\\IntPos.001"));
    });
    return resultado;
}

bool ComandosFiscais::ContinuaProcessamentoTecBanAndamento()
{
    bool resultado = false;
    relatar("ContinuaProcessamentoTecBanAndamento", [&] {
        resultado =
            desfazerPendente<registroTecBan>(m_tecBan, m_impressora, QStringLiteral("C:\\Tef_Disc\\resp\\IntPos.001"));
    });
    return resultado;
}
