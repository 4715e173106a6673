#include "RetratoDoDia.h"

#include "BOSistema.h"
#include "Connection.h"
#include "Recordset.h"
#include "VOSistema.h"
#include "Variant.h"

#include <QSet>

namespace teste {

namespace {

struct TabelaDoDia {
    const char* nome;
    QSet<QString> geradas;  // columns whose values each run generates
};

const QList<TabelaDoDia>& tabelas()
{
    static const QList<TabelaDoDia> lista = {
        {"FecDiario", {}},
        {"EmpresaUsuaria", {}},
        {"LanContaContabil", {QStringLiteral("no_lancamento")}},
        {"LanContaContabilConsolidado", {}},
        {"Cardex", {QStringLiteral("cd_lancamentocardex")}},
        {"Lmc", {}},
        {"EstoqueSisTubulacao", {}},
        {"SisTubulacao", {}},
        {"NotaEntrada", {}},
        {"ItemNotaEntrada", {QStringLiteral("cd_lancamentocardex")}},
        {"Descarga", {}},
        {"ContaAPagar", {}},
        {"ContaAPagarDeNotaEntrada", {}},
    };
    return lista;
}

QString valor(const Variant& v)
{
    return v.ehNull() ? QStringLiteral("NULL") : v.paraString();
}

QStringList linhasDa(db::Connection& conexao, const TabelaDoDia& tabela)
{
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabela.nome)), &conexao, db::adOpenStatic,
            db::adLockReadOnly);
    QStringList linhas;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList campos;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const QString nome = rs.Fields(i).Name();
            if (!tabela.geradas.contains(nome.toLower()))
                campos << nome + QLatin1Char('=') + valor(rs.Fields(i).Value());
        }
        linhas << campos.join(QStringLiteral("; "));
    }
    rs.Close();
    linhas.sort();
    return linhas;
}

// The lines of `de` that `menos` does not hold, each as often as it is missing there.
QStringList sobras(QStringList de, const QStringList& menos)
{
    for (const QString& linha : menos)
        de.removeOne(linha);
    return de;
}

}  // namespace

RetratoDoDia RetratoDoDia::tirar(BOSistema& sistema)
{
    const QString rotulo = QStringLiteral("RetratoDoDia");
    sistema.AbrirConexao(rotulo);
    RetratoDoDia retrato;
    for (const TabelaDoDia& tabela : tabelas())
        retrato.m_linhas.insert(QLatin1String(tabela.nome), linhasDa(sistema.ObVO().ConnectionDb(), tabela));
    sistema.FecharConexao(rotulo);
    return retrato;
}

QStringList RetratoDoDia::diferencas(const RetratoDoDia& referencia) const
{
    QStringList d;
    for (const TabelaDoDia& tabela : tabelas()) {
        const QString nome = QLatin1String(tabela.nome);
        const QStringList aqui = m_linhas.value(nome);
        const QStringList la = referencia.m_linhas.value(nome);
        for (const QString& linha : sobras(aqui, la))
            d << QStringLiteral("%1, só neste: %2").arg(nome, linha);
        for (const QString& linha : sobras(la, aqui))
            d << QStringLiteral("%1, só na referência: %2").arg(nome, linha);
    }
    return d;
}

}  // namespace teste
