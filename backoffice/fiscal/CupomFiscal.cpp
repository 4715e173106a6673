#include "CupomFiscal.h"

#include "BOCupomFiscal.h"
#include "BOVendaCartaoPorCupomFiscal.h"
#include "ComboBox.h"
#include "DTPicker.h"
#include "Data.h"
#include "Relogio.h"
#include "FacadeForm.h"
#include "HandlerFailure.h"
#include "ScreenControls.h"
#include "VOCupomFiscal.h"
#include "VOVendaCartaoPorCupomFiscal.h"
#include "cihGerenciamentoFormulario.h"

#include <QPushButton>

namespace {

const char* const Nome = "CupomFiscal";
using enum cihGerenciamentoFormulario::Andamento;

// The coupon's own fields, which this screen only shows.
const char* const DoCupom[] = {"Cd_Cliente", "Dt_Vencimento", "Cd_Veiculo", "Tp_Venda",
                               "Dt_Fechamento", "Tp_ImpNf", "Nm_IdCliente", "Id_CampoExtraCF"};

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
    HandlerFailure::guardar("EdicaoDeFormularios", "cmdBuscarDadosPersistidos_Click", [&] { buscarCupom(); });
}

void CupomFiscal::Concluir()
{
    relancarComFonte(Nome, "Concluir", [&] {
        const cihGerenciamentoFormulario* estado = ObcihGerenciamentoFormulario();
        if (!estado || estado->No_Andamento() != Alteracao
            || ObBOCupomFiscal().ObVO().Tp_Venda != Tp_VendaACreditoCartao)
            return;
        BOVendaCartaoPorCupomFiscal& venda = ObBOCupomFiscal().ObBOVendaCartaoPorCupomFiscal();
        venda.Consultar(false);
        venda.ObVO().Ic_Aprovado = Ic_Aprovado().ItemData(Ic_Aprovado().ListIndex()) != 0;
        venda.Alterar(false);
    });
}
