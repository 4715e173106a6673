#include "Catalogo.h"
#include "ColunasDaPessoa.h"
#include "ColunasDoRegistro.h"
#include "Tabelas.h"
#include "VOEmpresaUsuaria.h"
#include "VOUsuario.h"

using namespace tipos;

// The user company, its users and the general sequencer.
void declararTabelasNucleo(Catalogo& c)
{
    // One row per company whose data the database holds, its person part in
    // Pessoa under the same code; a new database holds company 1 (see
    // CriadorBanco).
    Tabela& empresa = c.tabela("EmpresaUsuaria")
        .retirados({"r_279"});
    colunasDoRegistro(empresa, VOEmpresaUsuaria::Tabela(),
                      {{"Cd_AtividadeEconomica", VarChar(10)},
                       {"Ds_MensagemZAV", VarChar(90)},
                       {"Nm_MensagemBoleta", VarChar(200)},
                       {"Cd_IMunicipal", VarChar(20)},
                       {"Ds_TextoFinalCF", VarChar(500)},
                       {"No_TipoImpressaoBoleta", Integer},
                       {"Cd_BancoEmissaoBoleta", Integer}},
                      foraDaPessoa() + QStringList{"Ic_FazerSangriaDeDinheiroPorLancamento", "Ic_ConfirmarDiferencaGtEcfEmCupons"});
    empresa.coluna("Ic_FazerSangriaDeDinheiroPorLancamento", Bit, NaoNulo, "0")
        .coluna("Ic_ConfirmarDiferencaGtEcfEmCupons", Bit, NaoNulo, "0")
        .chave({"Cd_PessoaUsuaria"})
        .indice("XIF203EmpresaUsuaria", {"Cd_GrupoClientePadrao"})
        .estrangeira("FK_EmpresaUsuaria_GrupoCliente", {"Cd_GrupoClientePadrao"}, "GrupoCliente");

    // One row per login; the typed password is never stored, only its
    // salted digest. Rights hold 0 forbidden, 1 allowed; the two rights
    // added last are one-character texts.
    Tabela& usuario = c.tabela("Usuario");
    colunasDoRegistro(usuario, VOUsuario::Tabela(),
                      {{"Nm_Usuario", VarChar(30)},
                       {"Ds_CriptoSenha", VarChar(32)},
                       {"Fl_DescontoAbastecimento", Char(1)},
                       {"FlMPermitidoAfericoes", Char(1)}},
                      {"Ds_Senha"});
    usuario.chave({"Cd_PessoaUsuaria", "Cd_Usuario"})
        .indiceUnico("Usuario_02", {"Cd_PessoaUsuaria", "Nm_Usuario", "Ds_CriptoSenha"})
        .estrangeira("FK_Usuario_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria");

    // The next number of each generated key column, named after it, for the
    // whole database.
    c.tabela("SequenciadorGeral")
        .coluna("Nm_Atributo", VarChar(50), NaoNulo)
        .coluna("No_Sequencial", Long, NaoNulo)
        .chave({"Nm_Atributo"});
}
