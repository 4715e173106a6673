#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOCaixa.h"
#include "VOChequeEmLote.h"
#include "VOConsultaCheque.h"
#include "VODivergenciaCaixa.h"
#include "VOIdentificacaoDoCliente.h"
#include "VOTEF.h"
#include "VOTecBan.h"
#include "VOTipoDivergenciaCaixa.h"
#include "VOVendaCartaoPorCupomFiscal.h"

using namespace tipos;

// Cashier shifts, and what the sale at the cash desk keeps beside a coupon:
// the agreement-card sale of the coupon, the customers' registered
// extra-field values, the cheques consulted before they were taken, the
// card transactions of the TEF and TecBan clients, and the received cheques
// placed in outgoing batches.
void declararTabelasCaixa(Catalogo& c)
{
    colunasDoRegistro(c.tabela("Caixa"), VOCaixa::Tabela(),
                      {{"Hr_Fechamento", VarChar(8)}, {"Hr_Abertura", VarChar(8)}})
        .chave({"Cd_PessoaUsuaria", "Cd_Caixa"})
        .estrangeira("FK_Caixa_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    // A coupon's sale on a card: found by the coupon or by the card, neither
    // alone unique.
    const QStringList doCupom{"Cd_PessoaUsuaria", "No_Impressora", "No_CupomFiscal", "Dt_Emissao"};
    const QStringList doCartao{"Cd_PessoaUsuaria", "Cd_TipoCartao", "Cd_Cartao"};
    colunasDoRegistro(c.tabela("VendaCartaoPorCupomFiscal"), VOVendaCartaoPorCupomFiscal::Tabela(), {})
        .chave(doCupom + QStringList{"Cd_TipoCartao", "Cd_Cartao"})
        .indice("XIF276VendaCartaoPorCupomFiscal", doCupom)
        .indice("XIF277VendaCartaoPorCupomFiscal", doCartao)
        .retirados({"XIF1VendaCartaoPorCupomFiscal", "XIF2VendaCartaoPorCupomFiscal"})
        .estrangeira("FK_VendaCartaoPorCupomFiscal_Cartao", doCartao, "Cartao")
        .estrangeira("FK_VendaCartaoPorCupomFiscal_CupomFiscal", doCupom, "CupomFiscal")
        .retirados({"r_268", "r_269"});

    colunasDoRegistro(c.tabela("IdentificacaoDoCliente"), VOIdentificacaoDoCliente::Tabela(),
                      {{"Nm_IdentificacaoDoCliente", VarChar(60)}, {"Id_CampoExtraCF", VarChar(50)}})
        .chave({"Cd_PessoaUsuaria", "Cd_Cliente", "Id_CampoExtraCF"})
        .estrangeira("FK_IdentificacaoDoCliente_Cliente", {"Cd_PessoaUsuaria", "Cd_Cliente"}, "Cliente")
        .retirados({"r_287"});

    colunasDoRegistro(c.tabela("ConsultaCheque"), VOConsultaCheque::Tabela(),
                      {{"Tp_Consulta0", VarChar(10)},
                       {"Tp_Consulta1", VarChar(10)},
                       {"Nm_ResConsulta0", VarChar(255)},
                       {"Nm_ResConsulta1", VarChar(255)},
                       {"Cd_CgcCpf0", VarChar(18)},
                       {"Cd_CgcCpf1", VarChar(18)},
                       {"Hr_Consulta", VarChar(8)},
                       {"No_DigitoDocumento", VarChar(2)},
                       {"Cd_Cmc7", VarChar(30)},
                       {"Nm_IdDocumento", VarChar(20)},
                       {"Cd_Conta", VarChar(20)}})
        .chave({"Cd_Banco", "Cd_Agencia", "Cd_Conta", "Nm_IdDocumento"})
        .indice("XIECmc7ConsultaCheque", {"Cd_Cmc7"});

    // Several transactions may share a number; the request's identification
    // tells them apart.
    colunasDoRegistro(c.tabela("TEF"), VOTEF::Tabela(),
                      {{"Ds_TipoOperacao", VarChar(20)},
                       {"No_Transacao", VarChar(20)},
                       {"Nm_Rede", VarChar(30)},
                       {"Ds_Status", VarChar(30)}})
        .chave({"Cd_PessoaUsuaria", "No_Identificacao", "No_Transacao"})
        .indice("XIETransacaoTEF", {"Cd_PessoaUsuaria", "No_Transacao"});
    // The TecBan client's transactions, kept as the TEF client's are.
    colunasDoRegistro(c.tabela("TecBan"), VOTecBan::Tabela(),
                      {{"Ds_TipoOperacao", VarChar(20)},
                       {"No_Transacao", VarChar(20)},
                       {"Nm_Rede", VarChar(30)},
                       {"Ds_Status", VarChar(30)}})
        .chave({"Cd_PessoaUsuaria", "No_Identificacao", "No_Transacao"})
        .indice("XIETransacaoTecBan", {"Cd_PessoaUsuaria", "No_Transacao"});

    // The received cheques of the outgoing batches; each was brought in by a
    // receipt of the company.
    colunasDoRegistro(c.tabela("ChequeEmLote"), VOChequeEmLote::Tabela(), {})
        .chave({"Cd_PessoaUsuaria", "No_LoteSaidaCheque", "No_Recebimento"})
        .estrangeira("FK_ChequeEmLote_Recebimento", {"Cd_PessoaUsuaria", "No_Recebimento"}, "Recebimento")
        .retirados({"R_229"});

    // The kinds of difference a closing may enter, each a credit (1) or a
    // debit (2) of the cashier, and a shift's amount of each kind.
    colunasDoRegistro(c.tabela("TipoDivergenciaCaixa"), VOTipoDivergenciaCaixa::Tabela(),
                      {{"Ds_DivergenciaCaixa", VarChar(40)}, {"No_NaturezaDivergencia", Long}})
        .chave({"Cd_TipoDivergenciaCaixa"})
        .linhasIniciais({"Cd_TipoDivergenciaCaixa", "Ds_DivergenciaCaixa", "No_NaturezaDivergencia"},
                        {{1, "CUPONS SEM VENDA", 1},
                         {2, "OUTROS RECEBIMENTOS EM DINHEIRO", 1},
                         {3, "VENDAS SEM CUPOM", 2},
                         {4, "CONTAS RECEBIDAS SEM BAIXA", 2},
                         {5, "CREDITO CLIENTES", 2}});
    // The shift is named by its code alone, which is no key of Caixa (the
    // key holds the company too), so no foreign key binds it.
    colunasDoRegistro(c.tabela("DivergenciaCaixa"), VODivergenciaCaixa::Tabela(), {{"Ds_Divergencia", VarChar(200)}})
        .chave({"Cd_Caixa", "Cd_TipoDivergenciaCaixa"})
        .indice("XIF215DivergenciaCaixa", {"Cd_Caixa"})
        .indice("XIF216DivergenciaCaixa", {"Cd_TipoDivergenciaCaixa"})
        .retirados({"XIF1DivergenciaCaixa", "XIF2DivergenciaCaixa", "R_297"})
        .estrangeira("FK_DivergenciaCaixa_TipoDivergenciaCaixa", {"Cd_TipoDivergenciaCaixa"}, "TipoDivergenciaCaixa");

    // The shift list's name of a cashier's shift, a coupon's receipts, and
    // the count of a shift's items alike.
    c.registrarNomes({"Ds_Caixa", "SomaVl_Recebimento", "Qt_Itens"});
}
