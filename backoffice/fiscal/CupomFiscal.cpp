#include "CupomFiscal.h"

#include "BOCupomFiscal.h"
#include "BOSistema.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "DTPicker.h"
#include "Data.h"
#include "EditingContext.h"
#include "Erro.h"
#include "Relogio.h"
#include "FacadeForm.h"
#include "HandlerFailure.h"
#include "ScreenControls.h"
#include "VOCupomFiscal.h"
#include "VOSistema.h"
#include "VOVendaCartaoPorCupomFiscal.h"
#include "cihGerenciamentoFormulario.h"

#include <QPushButton>

namespace {

const char* const Nome = "CupomFiscal";
using enum cihGerenciamentoFormulario::Andamento;

// The coupon's own fields, which this screen only shows.
const char* const DoCupom[] = {"Cd_Cliente", "Dt_Vencimento", "Cd_Veiculo", "Tp_Venda",
                               "Dt_Fechamento", "Tp_ImpNf", "Nm_IdCliente", "Id_CampoExtraCF"};
// What an alteration writes of the card sale.
const QStringList Aprovacao = {QStringLiteral("Ic_Aprovado")};

}  // namespace

CupomFiscal::CupomFiscal(QWidget* pai) : CouponScreenBase(Nome, pai, ComCopiaDoAndamento)
{
    definirTamanhoTwips(9780, 6540);
    // Its controls stand where the table puts them: the screen does not shrink.
    setMinimumSize(size());
    definirTitulo(QStringLiteral("Cupom Fiscal"));
    for (const char* n : DoCupom)
        ScreenControls::setLocked(controle<QWidget>(n), true);
    // Every condition a stored coupon may hold.
    carregarCondicoes([](Tp_VendaEnum) { return true; });
    ligar(controle<QPushButton>("cmdBuscarDadosPersistidos"), &QPushButton::clicked,
          "cmdBuscarDadosPersistidos_Click", &CupomFiscal::cmdBuscarDadosPersistidos_Click);
}

CupomFiscal::~CupomFiscal() = default;

bool CupomFiscal::Form_Load()
{
    criarObjetosDeNegocio();
    if (!iniciarEdicao(DireitosDeEdicao::doUsuario("FlMCupomFiscal_C", nullptr, "FlMCupomFiscal_A", nullptr)))
        return false;
    controle<DTPicker>("Dt_Emissao")->setValue(Data::semHora(Relogio::atual().agora()));
    return true;
}

// Only an alteration may change the approval.
void CupomFiscal::mObcihGerenciamentoFormulario_MudouAndamento()
{
    CouponScreenBase::mObcihGerenciamentoFormulario_MudouAndamento();
    Ic_Aprovado().setLocked(ObcihGerenciamentoFormulario()->No_Andamento() != Alteracao);
}

void CupomFiscal::cmdBuscarDadosPersistidos_Click()
{
    HandlerFailure::guardar("EdicaoDeFormularios", "cmdBuscarDadosPersistidos_Click", [&] {
        if (buscarCupom())
            lerAprovacao();
    });
}

// The card sale kept from an earlier search of the same coupon is not
// read again by the coupon: it is read here after its guard.
void CupomFiscal::lerAprovacao()
{
    if (ObBOCupomFiscal().ObVO().Tp_Venda != Tp_VendaACreditoCartao)
        return;
    ConexaoAberta conexao(EditingContext::ObBOSistema().ObVO(), QLatin1String(Nome) + QStringLiteral(".lerAprovacao"));
    BOVendaCartaoPorCupomFiscal& venda = ObBOCupomFiscal().ObBOVendaCartaoPorCupomFiscal();
    // A coupon whose card sale is not stored is left without its key.
    if (venda.ObVO().Cd_PessoaUsuaria != 0) {
        guardarDaConsulta(venda, Aprovacao);
        try {
            venda.Consultar(false);
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            venda.ObVO().Default();
        }
    }
    conexao.fechar();
    mostrarAprovacao();
}

void CupomFiscal::Concluir()
{
    relancarComFonte(Nome, "Concluir", [&] {
        const cihGerenciamentoFormulario* estado = ObcihGerenciamentoFormulario();
        if (!estado || estado->No_Andamento() != Alteracao
            || ObBOCupomFiscal().ObVO().Tp_Venda != Tp_VendaACreditoCartao)
            return;
        BOVendaCartaoPorCupomFiscal& venda = ObBOCupomFiscal().ObBOVendaCartaoPorCupomFiscal();
        conferirAntesDeGravar(venda, Aprovacao);
        venda.Consultar(false);
        venda.ObVO().Ic_Aprovado = Ic_Aprovado().ItemData(Ic_Aprovado().ListIndex()) != 0;
        venda.Alterar(false);
        // What this save wrote is what the next save of the same search
        // finds stored.
        guardarDaConsulta(venda, Aprovacao);
    });
}
