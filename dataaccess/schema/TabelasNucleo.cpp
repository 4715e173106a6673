#include "Catalogo.h"
#include "Erro.h"
#include "Tabelas.h"
#include "VOEmpresaUsuaria.h"
#include "VOUsuario.h"

#include <QHash>

using namespace tipos;

namespace {

using TiposProprios = QHash<QString, TipoColuna>;

// The column type of a record's property: text columns (and any other the
// table types its own way) are named in `proprios`.
TipoColuna tipoDaPropriedade(const QString& tabela, const DescritorPropriedade& p, const TiposProprios& proprios)
{
    const auto proprio = proprios.constFind(QLatin1String(p.nome));
    if (proprio != proprios.cend())
        return *proprio;
    switch (p.tipo) {
    case VarType::Boolean: return Bit;
    case VarType::Byte: return tipos::Byte;
    case VarType::Integer: return Integer;
    case VarType::Long: return Long;
    case VarType::Single: return Real;
    case VarType::Double: return tipos::Double;
    case VarType::Currency: return Money;
    case VarType::Date: return DateTime;
    default:
        throw Erro(ErroNumero::ArgumentoInvalido,
                   QStringLiteral("Column %1.%2 has no declared type").arg(tabela, QLatin1String(p.nome)));
    }
}

// One column per property of the record, in the record's order, but those
// the table does not store.
void colunasDoRegistro(Tabela& t, const TabelaPropriedades& registro, const TiposProprios& proprios,
                       const QStringList& exceto = {})
{
    for (const DescritorPropriedade& p : registro.itens()) {
        const QString nome = QLatin1String(p.nome);
        if (!exceto.contains(nome))
            t.coluna(nome, tipoDaPropriedade(t.nome(), p, proprios));
    }
}

}  // namespace

// The user company, its users and the general sequencer.
void declararTabelasNucleo(Catalogo& c)
{
    // One row per company whose data the database holds; a new database
    // holds company 1 (see CriadorBanco).
    Tabela& empresa = c.tabela("EmpresaUsuaria");
    colunasDoRegistro(empresa, VOEmpresaUsuaria::Tabela(),
                      {{"Cd_AtividadeEconomica", VarChar(10)},
                       {"Ds_MensagemZAV", VarChar(200)},
                       {"Nm_MensagemBoleta", VarChar(200)},
                       {"Ds_ComplementoCob", VarChar(40)},
                       {"Ds_Complemento", VarChar(40)},
                       {"Cd_Telefone", VarChar(20)},
                       {"Cd_IEstRg", VarChar(20)},
                       {"Cd_IMunicipal", VarChar(20)},
                       {"Cd_Ep", VarChar(10)},
                       {"Cd_EpCob", VarChar(10)},
                       {"Nm_Filiacao", VarChar(60)},
                       {"Cd_CgcCpf", VarChar(18)},
                       {"Nm_Fantasia", VarChar(60)},
                       {"Nm_Pessoa", VarChar(60)},
                       {"Ds_TextoFinalCF", VarChar(500)}});
    empresa.chave({"Cd_PessoaUsuaria"});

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
