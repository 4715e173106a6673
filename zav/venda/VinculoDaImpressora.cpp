/*
 * Takes the sale screen from a printer number in the settings to a driver ready for use.
 * IniciarImpressora first reads the printer's row, since the model found there decides which
 * driver is created, and then opens the port and sets the printer up. BuferizarInformacoesECF
 * works on the driver bound by that call and copies three of its values into fields, which the
 * getters return without asking the printer. The connection is held open from the query of the row
 * to the saving of the settings.
 */
#include "VinculoDaImpressora.h"

#include "BOECF.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "ConexaoAberta.h"
#include "Erro.h"
#include "ImpressoraFiscal.h"
#include "VOECF.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

namespace {

const char* const Tela = "CupomFiscal";

// The models this version of the system cannot drive, with their refusal.
QString recusaDoModelo(int32_t modelo)
{
    // An empty text means the model is not refused. Numbers unknown to this switch pass too and
    // are left to ImpressoraFiscal::criar.
    switch (modelo) {
    case ModeloECFBematechMP20FI: return QStringLiteral("Impressora MP20FI é imcompatível com essa versão do sistema");
    case ModeloECFDarumaFS345: return QStringLiteral("Impressora Daruma é imcompatível com essa versão do sistema");
    case ModeloItautecECFIF3EII:
        return QStringLiteral("Impressora Itautec é imcompatível com essa versão do sistema");
    default: return {};
    }
}

}  // namespace

VinculoDaImpressora::VinculoDaImpressora(BOSistema& sistema)
    : m_sistema(sistema)
{
}

VinculoDaImpressora::~VinculoDaImpressora() = default;

BOECF& VinculoDaImpressora::ObBOECF()
{
    // Later calls return the same object, so the row read by lerRegistro stays in its ObVO.
    if (!m_ecf) {
        m_ecf = std::make_shared<BOECF>();
        m_ecf->setObBOSistema(&m_sistema);
    }
    return *m_ecf;
}

ImpressoraFiscal& VinculoDaImpressora::impressora() const
{
    if (!m_impressora)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
    return *m_impressora;
}

void VinculoDaImpressora::liberar()
{
    m_impressora.reset();
}

bool VinculoDaImpressora::IniciarImpressora()
{
    return relancarComFonte(Tela, "IniciarImpressora", [this] {
        lerRegistro();
        // Dropped before the model is checked, so a refused or unconfigured model leaves
        // vinculada() false instead of keeping the previous driver.
        liberar();
        const int32_t modelo = m_sistema.ObVO().Cd_ModeloECF;
        if (const QString recusa = recusaDoModelo(modelo); !recusa.isEmpty())
            throw Erro(ErroNumero::RegraDeNegocio, recusa);
        m_impressora = ImpressoraFiscal::criar(modelo);
        if (!m_impressora) {
            CaixaMensagem::atual().mostrar(QStringLiteral("Nao foi configurado o modelo do ECF"),
                                           QStringLiteral("Nao configurado impressora cupom fiscal"), vbOKOnly,
                                           vbInformation);
            return false;
        }
        m_impressora->setObBOSistema(&m_sistema);
        prepararImpressora();
        m_impressora->setObBOSistema(&m_sistema);
        return true;
    });
}

// The settings take the printer's number, clear serial and model from its
// row; only the number is among the settings file's keys.
void VinculoDaImpressora::lerRegistro()
{
    VOSistema& ajustes = m_sistema.ObVO();
    // A station without a number is taken as printer 1; the query below uses this value as part of
    // its key.
    if (ajustes.No_Ecf == 0)
        ajustes.No_Ecf = 1;
    BOECF& ecf = ObBOECF();
    VOECF& registro = ecf.ObVO();
    registro.Cd_PessoaUsuaria = m_sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    registro.No_Impressora = ajustes.No_Ecf;
    ConexaoAberta conexao(ajustes, QStringLiteral("CupomFiscal.IniciarImpressora"));
    ecf.Consultar(false);
    ajustes.No_Ecf = registro.No_Impressora;
    ajustes.No_Serie = m_sistema.Desencriptar(registro.No_SerieCriptografadaBLOWFISH);
    ajustes.Cd_ModeloECF = registro.Cd_ModeloECF;
    m_sistema.Salvar();
    conexao.fechar();
    m_comprovanteVinculado = registro.Ic_EmitirComprovanteVinculadoVendasACredito;
}

void VinculoDaImpressora::prepararImpressora()
{
    // The port is closed before it is opened, and the reset and settings follow because they need
    // it open.
    m_impressora->FecharPortaSerial();
    m_impressora->AbrirPortaSerial();
    m_impressora->ResetarImpressora();
    m_impressora->DefinirImpactoAgulhaImpressao(No_ImpactoImpressaoForte);
    m_impressora->ProgramarParaModoArredondamento();
}

bool VinculoDaImpressora::BuferizarInformacoesECF()
{
    return relancarComFonte(Tela, "BuferizarInformacoesECF", [this] {
        // Without a driver this raises before any field changes; a failure in a later read leaves
        // the earlier fields already renewed.
        ImpressoraFiscal& ecf = impressora();
        m_checkOut = ecf.No_CheckOut();
        m_contadorReducoes = ecf.No_ContadorReducoes();
        m_movimento = ecf.Dt_Movimento();
        return true;
    });
}
