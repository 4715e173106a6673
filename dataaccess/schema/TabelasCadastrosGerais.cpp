#include "Catalogo.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOAtividadeEconomica.h"
#include "VOEstadoCivil.h"
#include "VOFeriado.h"
#include "VOFuncao.h"
#include "VOGrauInstrucao.h"
#include "VOHorarioTrabalho.h"
#include "VOLembrete.h"
#include "VOTipoRecebimento.h"
#include "VOTituloEPatente.h"

using namespace tipos;

// Code tables whose codes the user gives, one list for every company, and
// each company's reminders.
void declararTabelasCadastrosGerais(Catalogo& c)
{
    // The means of payment and the flags that drive their handling. Cash is
    // type 5 wherever the programs store a receipt of their own (a sale's
    // change, a supply, a coupon's settlement, the shift's cash), and no
    // screen registers a type: it is every station's, offered in the sale
    // and for a receivable, today's date and either sign accepted, change
    // given, nothing typed in. Not one of the supply's types, which the sale
    // would propose the whole amount due for. Every flag written, as the
    // screens read each one.
    colunasDoRegistro(c.tabela("TipoRecebimento"), VOTipoRecebimento::Tabela(),
                      {{"Nm_TipoRecebimento", VarChar(40)}, {"Nm_Mensagem", VarChar(200)}})
        .chave({"Cd_TipoRecebimento"})
        .linhasIniciais(
            {"Cd_TipoRecebimento", "Nm_TipoRecebimento", "Fl_DisNaVenda", "Fl_DisParaSuprimento", "Fl_DisCobranca",
             "Fl_AceitarDataAtual", "Fl_AceitarDataPassada", "Fl_AceitarDataFutura", "Fl_AceitarValorPositivo",
             "Fl_AceitarValorNegativo", "Fl_AceitarDuplicidade", "Fl_PermitirTrocoNaVenda", "Fl_SomarNoFaturamento",
             "Fl_eCheque", "Fl_eTefCRT", "Fl_eTecBanCRT", "Fl_eTecBanCHQ", "Fl_eTefCHQ", "Fl_AvisarParaAnotaNUmero",
             "Fl_DigOperacao", "Fl_DigNumero", "Fl_DigConta", "Fl_DigAgencia", "Fl_DigBanco", "Fl_DigCmc7",
             "Ic_ExigirRecebimentoMesmoValorCompra", "Vl_AdmitidoDiferencaValorCompraERecebimento"},
            {{5, "DINHEIRO", 1, 0, 1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}});

    // The company's line of business; its code is a text the user gives.
    colunasDoRegistro(c.tabela("AtividadeEconomica"), VOAtividadeEconomica::Tabela(),
                      {{"Cd_AtividadeEconomica", VarChar(10)}, {"Nm_AtividadeEconomica", VarChar(60)}})
        .chave({"Cd_AtividadeEconomica"});

    colunasDoRegistro(c.tabela("EstadoCivil"), VOEstadoCivil::Tabela(), {{"Nm_EstadoCivil", VarChar(30)}})
        .chave({"Cd_EstadoCivil"});

    // The hazard-pay rate is a percentage held as money.
    colunasDoRegistro(c.tabela("Funcao"), VOFuncao::Tabela(), {{"Nm_Funcao", VarChar(40)}})
        .chave({"Cd_Funcao"});

    // Customers, the company's default and the commission grid name a group;
    // every database starts with the general one.
    c.tabela("GrupoCliente")
        .coluna("Cd_GrupoCliente", Long, NaoNulo)
        .coluna("Nm_GrupoCliente", VarChar(30), NaoNulo)
        .chave({"Cd_GrupoCliente"})
        .linhasIniciais({"Cd_GrupoCliente", "Nm_GrupoCliente"}, {{1, "GERAL"}});

    // The titles and ranks a street's name may carry.
    colunasDoRegistro(c.tabela("TituloEPatente"), VOTituloEPatente::Tabela(),
                      {{"Nm_TituloEPatente", VarChar(40)}, {"Nm_AbreviacaoTituloEPatente", VarChar(10)}})
        .chave({"Cd_TituloEPatente"});

    // A company's working-hours patterns; the name is the list's alone.
    colunasDoRegistro(c.tabela("HorarioTrabalho"), VOHorarioTrabalho::Tabela(), {})
        .coluna("Nm_HorarioTrabalho", VarChar(40))
        .chave({"Cd_PessoaUsuaria", "Cd_HorarioTrabalho"});

    colunasDoRegistro(c.tabela("GrauInstrucao"), VOGrauInstrucao::Tabela(), {{"Nm_GrauInstrucao", VarChar(40)}})
        .chave({"Cd_GrauInstrucao"});

    // One row per date; the statements compare the day alone, so a holiday
    // is stored at midnight by whoever means to find it again.
    colunasDoRegistro(c.tabela("Feriado"), VOFeriado::Tabela(), {{"Ds_Feriado", VarChar(60)}})
        .chave({"Dt_Feriado"});

    // The caller gives the reminder's code: no column numbers itself.
    colunasDoRegistro(c.tabela("Lembrete"), VOLembrete::Tabela(),
                      {{"Te_Lembrete", VarChar(500)}, {"Nm_Assunto", VarChar(60)}})
        .chave({"Cd_PessoaUsuaria", "Cd_Lembrete"})
        .estrangeira("FK_Lembrete_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
        .estrangeira("FK_Lembrete_Usuario", {"Cd_PessoaUsuaria", "Cd_Usuario"}, "Usuario");
}
