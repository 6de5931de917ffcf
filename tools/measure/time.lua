-- Asks the game server the time without pause, as the game asks it, for wrk:
--     DOWNSPIRE_TOKEN=measure build/bin/downspire-server --listen 127.0.0.1:8750 --max-per-address 64 --db FILE &
--     wrk -t 4 -c 50 -d 10 -s tools/measure/time.lua http://127.0.0.1:8750/time
-- The form is msgType=100&token=measure&debugToken=, in base64.
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.body = "param=bXNnVHlwZT0xMDAmdG9rZW49bWVhc3VyZSZkZWJ1Z1Rva2VuPQ%3D%3D"
