#pragma once

#include "BOColecaoBase.h"
#include "ColecaoChaveada.h"

#include <QByteArray>
#include <memory>

// A business-object collection of T under text keys: the collection itself
// (created empty by every member that touches it when there is none), its
// swap, and the four item members with their progress texts and member
// names ("Adicionando PonVen" in "AdicionarPonVen"); a collection class names
// them after its item, its progress texts after another word where its own
// differ ("Adicionando bomba" in "AdicionarBomba"), and adds its own queries.
template <class T>
class BOColecao : public BOColecaoBase {
public:
    using Colecao_t = ColecaoChaveada<T>;

    int32_t Count() { return colecao().Count(); }
    // The items in collection order, as (key, object).
    auto begin() { return colecao().begin(); }
    auto end() { return colecao().end(); }

    std::shared_ptr<Colecao_t> Colecao()
    {
        colecao();
        return m_colecao;
    }
    // The given collection itself from now on (not a copy).
    void setColecao(std::shared_ptr<Colecao_t> colecao) { m_colecao = std::move(colecao); }
    void TrocarColecao(std::shared_ptr<Colecao_t> colecao) { setColecao(std::move(colecao)); }

protected:
    BOColecao(const char* classe, const char* item, const char* itemNoAndamento = nullptr)
        : BOColecaoBase(classe), m_item(QString::fromLatin1(item)),
          m_itemNoAndamento(QString::fromLatin1(itemNoAndamento ? itemNoAndamento : item))
    {
    }

    Colecao_t& colecao()
    {
        if (!m_colecao)
            m_colecao = std::make_shared<Colecao_t>();
        return *m_colecao;
    }

    void remover(const QString& Key)
    {
        emAndamento("Remover", "Removendo ", [&] { colecao().Remove(Key); });
    }
    // As remover, a key not held being no error.
    void removerSeHouver(const QString& Key)
    {
        emAndamento("Remover", "Removendo ", [&] {
            try {
                colecao().Remove(Key);
            } catch (const Erro& e) {
                if (e.numero() != ErroNumero::ArgumentoInvalido)
                    throw;
            }
        });
    }
    std::shared_ptr<T> consultar(const QString& Key)
    {
        return emAndamento("Consultar", "Consultando ", [&] { return colecao().Item(Key); });
    }
    void adicionar(std::shared_ptr<T> item, const QString& Key)
    {
        emAndamento("Adicionar", "Adicionando ", [&] { colecao().Add(std::move(item), Key); });
    }
    // The item under the key, at the end, replacing any item there.
    void salvar(std::shared_ptr<T> item, const QString& Key)
    {
        emAndamento("Salvar", "Salvando ", [&] {
            if (presente(Key))
                remover(Key);
            adicionar(std::move(item), Key);
        });
    }

private:
    template <class F> auto emAndamento(const char* verbo, const char* gerundio, F&& corpo)
    {
        const QByteArray membro = QByteArray(verbo) + m_item.toLatin1();
        return comAndamento(membro.constData(), QLatin1String(gerundio) + m_itemNoAndamento, std::forward<F>(corpo));
    }
    // Asked as the collection's own member, so its progress texts show.
    bool presente(const QString& Key)
    {
        try {
            consultar(Key);
            return true;
        } catch (const Erro& e) {
            if (e.numero() != ErroNumero::ArgumentoInvalido)
                throw;
            return false;
        }
    }

    QString m_item;
    QString m_itemNoAndamento;
    std::shared_ptr<Colecao_t> m_colecao;
};
