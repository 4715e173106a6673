// filled by the database layer
