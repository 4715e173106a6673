#include "BOEmpresaUsuaria.h"

#include "AplicacaoPlanilha.h"
#include "BOItemTransfEmbalagem.h"
#include "BOProduto.h"
#include "BOProdutoTransferencia.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Data.h"
#include "Erro.h"
#include "FalhasDeValidacao.h"
#include "ImportacaoDeDespesas.h"
#include "MapaVendaCombustivel.h"
#include "PastaDeTrabalho.h"
#include "Recordset.h"
#include "Relogio.h"
#include "VOSistema.h"

#include <QFileInfo>
#include <cmath>

BOEmpresaUsuaria::BOEmpresaUsuaria() : BO("BOEmpresaUsuaria") {}

// Applies to every edit type, the query included: nothing is read without
// the company's code.
void BOEmpresaUsuaria::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    falhas.se(ObVO().Cd_PessoaUsuaria() == 0, QStringLiteral(") É obrigatório informar codigo da pessoa usuaria"));
}

bool BOEmpresaUsuaria::RotinaDiaria()
{
    return protegido("RotinaDiaria", [&] {
        return ObVO().Fl_BloqAutCredito == 1 && dal().BloqueiaAutomaticamenteCreditoClienteEmAtraso();
    });
}

bool BOEmpresaUsuaria::rotinaPendente() const
{
    return Data::semHora(ObVO().Dt_UltimaRotinaDiaria) < Data::semHora(Relogio::atual().agora());
}

// Another station may have run the day's routine since this one read the
// row: the date is checked again on the row just read. With the block off
// nothing is stamped, so every tick reads the row again.
bool BOEmpresaUsuaria::ExecutarRotinaDiariaPendente()
{
    return protegido("ExecutarRotinaDiariaPendente", [&] {
        if (!rotinaPendente())
            return false;
        ConexaoAberta conexao(sistema().ObVO(), QStringLiteral("BOEmpresaUsuaria.ExecutarRotinaDiariaPendente"));
        Consultar(false);
        const bool executou = rotinaPendente() && RotinaDiaria();
        if (executou) {
            ObVO().Dt_UltimaRotinaDiaria = Data::semHora(Relogio::atual().agora());
            Alterar(false);
        }
        conexao.fechar();
        return executou;
    });
}

bool BOEmpresaUsuaria::GerarArquivoExcelVendaCombustivel(const QString& Ds_CaminhoArquivoExcel,
                                                         const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    return protegido("GerarArquivoExcelVendaCombustivel", [&] {
        static const QString rotulo = QStringLiteral("BOEmpresaUsuaria.GerarArquivoExcelVendaCombustivel");
        sistema().AbrirConexao(rotulo);
        db::Recordset vendas = dal().rsMargemContribuicaoPorProdutoEDia(Dt_Inicial, Dt_Final, true);
        sistema().FecharConexao(rotulo);

        AplicacaoPlanilha& aplicacao = AplicacaoPlanilha::atual();
        PastaDeTrabalho pasta = QFileInfo::exists(Ds_CaminhoArquivoExcel)
                                    ? PastaDeTrabalho::abrir(Ds_CaminhoArquivoExcel)
                                    : PastaDeTrabalho();
        MapaVendaCombustivel::preencher(pasta, sistema().ObBOEmpresaUsuaria().ObVO().Nm_Fantasia, Dt_Inicial, vendas);
        aplicacao.mostrar(pasta);
        return false;
    });
}

void BOEmpresaUsuaria::ImportarDespesasDeArquivoExcel(Andamento* ObAndamento, const QString& Ds_pathArquivoExcel,
                                                      int16_t No_Despesa, int16_t& No_ItemDespesa)
{
    protegido("ImportarDespesasDeArquivoExcel", [&] {
        ImportacaoDeDespesas(sistema(), ObVO().Cd_PessoaUsuaria(), ObAndamento)
            .importar(Ds_pathArquivoExcel, No_Despesa, No_ItemDespesa);
    });
}

bool BOEmpresaUsuaria::TransferenciaAutomaticaEmbalagem(BOProduto& ObBOProduto, double Qt_UnidadeVenda,
                                                         QDateTime Dt_Transferencia)
{
    return protegido("TransferenciaAutomaticaEmbalagem", [&] {
        if (Data::ehZero(Dt_Transferencia))
            Dt_Transferencia = Relogio::atual().agora();
        const QString rotulo = QStringLiteral("BOEmpresaUsuaria.TransferenciaAutomaticaEmbalagem");
        sistema().AbrirConexao(rotulo);
        bool transferiu = false;
        try {
            BOProdutoTransferencia regra;
            regra.setObBOSistema(ObBOSistema());
            regra.ObVO().Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria();
            regra.ObVO().Cd_ProdutoEntrada = ObBOProduto.ObVO().Cd_Produto;
            regra.ObVO().Ic_TransferenciaAutomatica = true;
            regra.Consultar(true);

            // One pack more than the shortfall, rounded half to even.
            const double fator = regra.ObVO().Qt_FatorMultiplicacao.paraDouble();
            const double pacotes = std::nearbyint((Qt_UnidadeVenda - ObBOProduto.ObVO().Qt_Estoque) / fator) + 1;
            BOItemTransfEmbalagem item;
            item.setObBOSistema(ObBOSistema());
            VOItemTransfEmbalagem& vo = item.ObVO();
            vo.Cd_PessoaUsuaria = ObVO().Cd_PessoaUsuaria();
            vo.Dt_Transferencia = Dt_Transferencia;
            vo.Cd_ProdutoBaixa = regra.ObVO().Cd_ProdutoBaixa;
            vo.Qt_UnidadeBaixa = pacotes;
            vo.Cd_ProdutoEntrada = ObBOProduto.ObVO().Cd_Produto;
            vo.Qt_UnidadeEntrada = fator * pacotes;
            item.Incluir(false);
            transferiu = true;
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
        }
        sistema().FecharConexao(rotulo);
        return transferiu;
    });
}
