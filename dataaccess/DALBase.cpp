#include "DALBase.h"

#include "Connection.h"
#include "DALModulo.h"
#include "DialetoSql.h"
#include "Data.h"
#include "Erro.h"
#include "Erros.h"
#include "MapaErros.h"
#include "ObjetoValor.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include <algorithm>

namespace {

[[noreturn]] void naoDefinido(const char* objeto)
{
    throw Erro(ErroNumero::ObjetoNaoDefinido,
               QStringLiteral("Variável de objeto ou variável do bloco With não definida: %1").arg(QLatin1String(objeto)));
}

bool informado(const Variant& v)
{
    switch (v.tipo()) {
    case VarType::String: return !v.paraString().isEmpty();
    case VarType::Date: return !Data::ehZero(v.paraData());
    case VarType::Byte: case VarType::Integer: case VarType::Long: case VarType::Single: case VarType::Double:
    case VarType::Currency:
        return v.paraDouble() != 0;
    default: return false;
    }
}

// Values a marker takes exactly as sqlSelect would write them; the others
// keep the builder's forms (a date at midnight, a boolean as "<> 0").
bool vaiAoMarcador(const Variant& v)
{
    switch (v.tipo()) {
    case VarType::Byte: case VarType::Integer: case VarType::Long: case VarType::String: return true;
    default: return false;
    }
}

}  // namespace

DALBase::DALBase(const char* classe, QString tabela, std::vector<Chave> chaves, QStringList camposSequenciais,
                 std::shared_ptr<ObjetoValor> vo)
    : m_classe(classe), m_tabela(std::move(tabela)), m_chaves(std::move(chaves)),
      m_camposSequenciais(std::move(camposSequenciais)), m_vo(std::move(vo))
{
}

DALBase::~DALBase() = default;

VOSistema& DALBase::ObVOSistema() const
{
    if (!m_sistema)
        naoDefinido("ObVOSistema");
    return *m_sistema;
}

ObjetoValor& DALBase::ObVO() const
{
    if (!m_vo)
        naoDefinido("ObVO");
    return *m_vo;
}

const DALBase::Chave* DALBase::varianteInformada(Uso uso) const
{
    for (const Chave& chave : m_chaves) {
        if (!(chave.usos & uso))
            continue;
        const QStringList& exigidas = chave.exigidas ? *chave.exigidas : chave.colunas;
        const bool completa = std::all_of(exigidas.cbegin(), exigidas.cend(), [&](const QString& coluna) {
            const Variant valor = ObVO().obter(coluna);
            return informado(valor) && (!chave.positivas.contains(coluna) || valor.paraDouble() > 0);
        });
        if (completa)
            return &chave;
    }
    return nullptr;
}

const QStringList* DALBase::chaveInformada(Uso uso) const
{
    const Chave* chave = varianteInformada(uso);
    return chave ? &chave->colunas : nullptr;
}

QString DALBase::descricaoSemRegistroAoConsultar() const
{
    return Erros::RetornaDescricaoErro(ErroNumero::RegistroNaoEncontrado) + QLatin1Char('(') + m_tabela
           + QLatin1Char(')');
}

QString DALBase::sqlDaChave(const QStringList& chave) const
{
    return DALModulo::sqlSelect(ObVOSistema(), m_tabela, ObVO(), {}, chave);
}

db::Recordset DALBase::abrirDaChave(const QStringList& chave) const
{
    return abrirPelaChave(m_tabela, chave);
}

db::Recordset DALBase::abrirDaConsulta(const QStringList& chave) const
{
    return abrirDaChave(chave);
}

db::Recordset DALBase::abrirPelaChave(const QString& tabela, const QStringList& chave, const QString& fim) const
{
    const auto escrita = [&] { return abrir(DALModulo::sqlSelect(ObVOSistema(), tabela, ObVO(), {}, chave) + fim); };
    // A database kind without a dialect gets the builder's refusal.
    if (!DialetoSql::doBanco(ObVOSistema().Cd_BD))
        return escrita();
    QList<Variant> valores;
    QStringList termos;
    for (const QString& coluna : chave) {
        const Variant valor = ObVO().obter(coluna);
        if (!vaiAoMarcador(valor))
            return escrita();
        valores << valor;
        termos << coluna + QStringLiteral(" = ?");
    }
    return abrir(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(tabela, termos.join(QStringLiteral(" AND "))) + fim,
                 valores);
}

void DALBase::recusar(int32_t numero, const char* membro, const QString& descricao) const
{
    lancarRecusa(numero, m_classe, membro, descricao);
}

db::Recordset DALBase::abrir(const QString& origem) const
{
    VOSistema& sistema = ObVOSistema();
    db::Recordset rs;
    rs.Open(origem, &sistema.ConnectionDb(), sistema.Cursor, sistema.LockType != 0 ? sistema.LockType : -1);
    return rs;
}

db::Recordset DALBase::abrir(const QString& sql, const QList<Variant>& valores) const
{
    VOSistema& sistema = ObVOSistema();
    db::Recordset rs;
    rs.Open(sql, valores, &sistema.ConnectionDb(), sistema.Cursor, sistema.LockType != 0 ? sistema.LockType : -1);
    return rs;
}

static_assert(db::adLockReadOnly == 1, "abrirDesligada's default lock type");

db::Recordset DALBase::abrirDesligada(const QString& sql, int lockType) const
{
    db::Recordset rs;
    rs.CursorLocation = db::adUseClient;
    rs.Open(sql, &ObVOSistema().ConnectionDb(), db::adOpenStatic, lockType);
    rs.setActiveConnection(nullptr);
    return rs;
}

db::Recordset DALBase::abrirDesligada(const char* membro, const QString& sql, int lockType)
{
    return protegido(membro, [&] { return abrirDesligada(sql, lockType); });
}

const VOEmpresaUsuaria& DALBase::ObVOEmpresaUsuaria() const
{
    const VOEmpresaUsuaria* empresa = ObVOSistema().ObVOEmpresaUsuaria();
    if (!empresa)
        naoDefinido("ObVOEmpresaUsuaria");
    return *empresa;
}

int32_t DALBase::empresaGravada(int32_t Cd_PessoaUsuaria) const
{
    return Cd_PessoaUsuaria != 0 ? Cd_PessoaUsuaria : ObVOEmpresaUsuaria().Cd_PessoaUsuaria();
}

const DialetoSql& DALBase::dialeto() const
{
    return DialetoSql::de(ObVOSistema().ConnectionDb().motor());
}

void DALBase::executar(const QString& sql) const
{
    if (sql.trimmed().isEmpty())
        throw Erro(db::ErroAdo::ErroNoComando,
                   QStringLiteral("O comando SQL está vazio: o tipo de banco de dados %1 não tem dialeto.")
                       .arg(ObVOSistema().Cd_BD),
                   QStringLiteral("Connection.Execute"));
    ObVOSistema().ConnectionDb().Execute(sql);
}

void DALBase::Excluir()
{
    protegido("Excluir", [&] {
        const Chave* chave = varianteInformada(UsoExcluir);
        if (!chave) {
            ObVO().Default();
            recusar(ErroNumero::ChaveNaoInformada, "Excluir");
        }
        lerAntes(*chave, UsoExcluir);
        antesDeEscrever();
        executar(DALModulo::sqlDelete(ObVOSistema(), m_tabela, ObVO(), chave->colunas));
        depoisDeExcluir();
    });
}

ObjetoValor& DALBase::Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    return protegido("Consultar", [&]() -> ObjetoValor& {
        const auto recusarConsulta = [&](int32_t numero, const QString& descricao) {
            if (Ic_RestaurarDefaulSeNaoEcontrarRegistro)
                ObVO().Default();
            recusar(numero, "Consultar", descricao);
        };
        const QStringList* chave = chaveInformada(UsoConsultar);
        if (!chave)
            recusarConsulta(ErroNumero::ChaveNaoInformada, {});
        db::Recordset rs = abrirDaConsulta(*chave);
        if (rs.Eof())
            recusarConsulta(ErroNumero::RegistroNaoEncontrado, descricaoSemRegistroAoConsultar());
        DALModulo::TransferirDadosDeBdParaVO(rs, ObVO(), recusaDoRegistroIgnoradaAoLer());
        return ObVO();
    });
}

ObjetoValor& DALBase::consultarNoProprioColchete(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro)
{
    const QString rotulo = QLatin1String(m_classe) + QStringLiteral(".Consultar");
    ObVOSistema().AbrirConexao(rotulo);
    ObjetoValor& vo = DALBase::Consultar(Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    ObVOSistema().FecharConexao(rotulo);
    return vo;
}

ObjetoValor& DALBase::consultarUltimaLinha(const char* membro, bool Ic_RestaurarDefaulSeNaoEcontrarRegistro,
                                           const QString& sql)
{
    return protegido(membro, [&]() -> ObjetoValor& {
        db::Recordset rs = abrir(sql);
        if (rs.Eof()) {
            if (Ic_RestaurarDefaulSeNaoEcontrarRegistro)
                ObVO().Default();
            recusar(ErroNumero::RegistroNaoEncontrado, membro, descricaoSemRegistroAoConsultar());
        }
        rs.MoveLast();
        DALModulo::TransferirDadosDeBdParaVO(rs, ObVO(), recusaDoRegistroIgnoradaAoLer());
        return ObVO();
    });
}

std::vector<Variant> DALBase::ColunasGravadas(const QStringList& somente)
{
    return protegido("ColunasGravadas", [&] {
        const QStringList* chave = chaveInformada(UsoConsultar);
        return chave ? colunasDaLinha(m_tabela, *chave, somente) : std::vector<Variant>{};
    });
}

QString DALBase::travaNaTransacao() const
{
    return ObVOSistema().Ic_DentroDeTransacao() ? dialeto().forUpdate() : QString();
}

std::vector<Variant> DALBase::colunasDaLinha(const QString& tabela, const QStringList& chave,
                                             const QStringList& somente)
{
    std::vector<Variant> colunas;
    db::Recordset rs = abrirPelaChave(tabela, chave, travaNaTransacao());
    for (int i = 0; !rs.Eof() && i < rs.FieldCount(); ++i)
        if (somente.isEmpty() || somente.contains(rs.Fields(i).Name(), Qt::CaseInsensitive))
            colunas.push_back(rs.Fields(i).Value());
    return colunas;
}

bool DALBase::Existe()
{
    return protegido("Existe", [&] {
        const QStringList* chave = chaveInformada(UsoConsultar);
        return chave && !abrirDaChave(*chave).Eof();
    });
}

bool DALBase::existeComChave()
{
    return protegido("Existe", [&] {
        const QStringList* chave = chaveInformada(UsoConsultar);
        if (!chave)
            recusar(ErroNumero::ChaveNaoInformada, "Existe");
        return !abrirDaChave(*chave).Eof();
    });
}

void DALBase::recusarAlteracao(bool Ic_Salvando, int32_t numero, const QString& descricao, const char* membro)
{
    if (!Ic_Salvando)
        ObVO().Default();
    recusar(numero, membro, descricao);
}

void DALBase::lerAntes(const Chave& chave, Uso uso)
{
    // A key variant is chosen per member; the read takes Consultar's, the
    // same columns for the variants that set this.
    if (chave.lidaAntes & uso)
        Consultar(false);
}

db::Recordset DALBase::linhaParaAlterar(bool Ic_Salvando, const QString& semRegistro)
{
    const Chave* chave = varianteInformada(UsoAlterar);
    if (!chave)
        recusarAlteracao(Ic_Salvando, ErroNumero::ChaveNaoInformada);
    lerAntes(*chave, UsoAlterar);
    db::Recordset rs = abrirDaChave(chave->colunas);
    if (rs.Eof())
        recusarAlteracao(Ic_Salvando, ErroNumero::RegistroNaoEncontrado, semRegistro);
    return rs;
}

void DALBase::Alterar(bool Ic_Salvando)
{
    protegido("Alterar", [&] {
        db::Recordset rs = linhaParaAlterar(Ic_Salvando, Erros::RetornaDescricaoErro(ErroNumero::RegistroNaoEncontrado)
                                                              + QLatin1Char('(') + m_tabela + QLatin1Char(')'));
        DALModulo::pegarValorCamposSequencial(*this, rs);
        DALModulo::TransferirDadosDeVOParaBd(*this, ObVO(), rs,
                                             [this](const QString& coluna) { return gravarNaAlteracao(coluna); });
        completarLinha(rs);
        antesDeEscrever();
        rs.Update();
        rs.Close();
        depoisDeAlterar();
    });
}

void DALBase::Incluir()
{
    protegido("Incluir", [&] {
        // The columns and no row: the table by name, or a query selecting nothing.
        db::Recordset rs = abrir(origemDaInclusao());
        rs.AddNew();
        DALModulo::TransferirDadosDeVOParaBd(*this, ObVO(), rs);
        completarLinhaNova(rs);
        antesDeEscrever();
        rs.Update();
        depoisDeIncluir();
    });
}
